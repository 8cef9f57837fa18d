#include "content/autoplay/AutoplayDog.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/physics/BoxCollider.h"
#include "engine/platform/Input.h"
#include "engine/render/Camera.h"
#include "levelflow/LevelManager.h"
#include "levelflow/NextStageButton.h"
#include "stages/dressing/DogClothPiece.h"
#include "stages/dressing/DogClothesManager.h"
#include "stages/dressing/StageDogDressing.h"
#include "stages/selection/DogSelectItem.h"
#include "stages/selection/StageDogSelection.h"

using engine::Input;
using engine::Node;

namespace {

glm::vec2 ScreenPointOf(const Node& node) {
    auto* camera = engine::Camera::Main();
    if (!camera) return {0, 0};
    glm::vec3 s = camera->WorldToScreenPoint(node.Position());
    return {s.x, s.y};
}

template <class T>
T* CurrentStage() {
    auto* level = LevelManager::Instance();
    if (!level || level->EnvironmentStages.empty() || level->IsLevelCompleted()) return nullptr;
    return dynamic_cast<T*>(level->CurrentStage());
}

double Now() { return engine::Time::unscaledTime; }

}  // namespace

AutoplayDog::AutoplayDog() {
    hookId = engine::Engine::AddHook(
        engine::EnginePhase::Update, [this] { Tick(); }, 999);
}

AutoplayDog::~AutoplayDog() { engine::Engine::RemoveHook(hookId); }

bool AutoplayDog::Handles() const {
    return CurrentStage<StageDogSelection>() != nullptr || CurrentStage<StageDogDressing>() != nullptr;
}

void AutoplayDog::Say(const std::string& line) { engine::Log::Info("autoplay: " + line); }

void AutoplayDog::Press(glm::vec2 at) {
    finger = at;
    Input::InjectPointerMove(at);
    Input::InjectPointerDown(at);
}

void AutoplayDog::Move(glm::vec2 at) {
    finger = at;
    Input::InjectPointerMove(at);
}

void AutoplayDog::Release() { Input::InjectPointerUp(finger); }

void AutoplayDog::Tick() {
    if (releaseNext) {
        Release();
        releaseNext = false;
        return;
    }
    if (CurrentStage<StageDogSelection>())
        TickSelection();
    else if (CurrentStage<StageDogDressing>())
        TickDressing();
    else if (step != Step::Idle) {
        if (step == Step::Pressed || step == Step::Dragging) Release();
        step = Step::Idle;
        piece.Reset();
    }
}

void AutoplayDog::TickSelection() {
    auto* stage = CurrentStage<StageDogSelection>();
    if (!stage->IsArmed()) return;
    for (auto& item : stage->_dogSelectItems) {
        if (!item || !item->IsColliderEnabled()) continue;
        Press(ScreenPointOf(*item->GetNode()));
        releaseNext = true;
        Say("dog " + item->GetNode()->Name() + " chosen");
        return;
    }
}

void AutoplayDog::TickDressing() {
    auto* stage = CurrentStage<StageDogDressing>();
    auto* level = LevelManager::Instance();
    if (!stage->IsBookAligned() || !level) return;
    auto* manager = stage->GetNode()->GetComponentInChildren<DogClothesManager>();
    switch (step) {
        case Step::Idle: {
            if (level->IsInputLocked || level->IsHandBusy || level->HasPendingCompletion()) return;
            if (manager && manager->IsReady()) {
                Node* next = stage->_nextButton.Get();
                auto* button = next ? next->GetComponent<NextStageButton>() : nullptr;
                if (button && button->IsOpen() && !button->HasBeenTapped()) {
                    Press(ScreenPointOf(*next));
                    releaseNext = true;
                }
                return;
            }
            // A piece of a slot the dog does not wear yet, so every placement counts.
            for (auto* candidate : stage->GetNode()->GetComponentsInChildren<DogClothPiece>()) {
                if (candidate->IsPlaced() || !candidate->TargetPos()) continue;
                bool slotWorn = false;
                if (manager)
                    for (auto& worn : manager->WornClothes)
                        slotWorn |= worn && worn->ClothType() == candidate->ClothType();
                if (slotWorn) continue;
                piece = candidate;
                Press(ScreenPointOf(*candidate->GetNode()));
                step = Step::Pressed;
                since = Now();
                return;
            }
            return;
        }
        case Step::Pressed:
            if (!piece) {
                step = Step::Idle;
                return;
            }
            if (piece->IsDragging()) {
                step = Step::Dragging;
                frames = 0;
            } else if (Now() - since > HoldTimeout) {
                Release();
                step = Step::Idle;
            }
            return;
        case Step::Dragging: {
            if (!piece || !piece->TargetPos()) {
                Release();
                step = Step::Idle;
                return;
            }
            glm::vec2 target = ScreenPointOf(*piece->TargetPos()->GetNode());
            ++frames;
            if (frames <= DragFrames)
                Move(finger + (target - finger) / static_cast<float>(DragFrames - frames + 1));
            else
                Move(target);
            if (piece->IsPlaced() || frames > DragFrames + FollowFrames) {
                Release();
                step = Step::Settling;
                since = Now();
            }
            return;
        }
        case Step::Settling:
            if (!piece || (piece->IsPlaced() && !level->IsInputLocked)) {
                if (piece && piece->IsPlaced()) {
                    ++piecesWorn;
                    Say("dog piece " + piece->GetNode()->Name() + " worn");
                }
                step = Step::Idle;
                piece.Reset();
            } else if (!piece->IsPlaced() && !piece->IsDragging() && Now() - since > HoldTimeout) {
                step = Step::Idle;  // it went back to the book; try again
                piece.Reset();
            }
            return;
    }
}
