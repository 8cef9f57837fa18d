/*
 * Plays the two dog stages from a per-frame engine hook. A pending tap is finished before anything
 * else; after that the current stage decides between choosing a dog and dressing one. Dressing
 * carries one wear gesture across frames, remembers which piece it moves, and turns to the next
 * button once the clothes manager is ready.
 */
#include "content/autoplay/AutoplayDog.h"

#include "content/moves/DogMoves.h"
#include "content/moves/Finger.h"
#include "engine/core/Engine.h"
#include "engine/core/SceneManager.h"
#include "engine/core/common/Log.h"
#include "engine/core/runtime/Time.h"
#include "engine/physics/BoxCollider.h"
#include "engine/platform/Input.h"
#include "engine/render/cameras/Camera.h"
#include "levelflow/buttons/NextStageButton.h"
#include "levelflow/level/LevelManager.h"
#include "stages/dressing/dog/DogClothPiece.h"
#include "stages/dressing/dog/DogClothesManager.h"
#include "stages/dressing/dog/StageDogDressing.h"
#include "stages/selection/DogSelectItem.h"
#include "stages/selection/StageDogSelection.h"

using engine::Input;
using engine::Node;

namespace {

// Gives null when there is no level, it has no environment stages, it is completed, or its current
// stage is of another type, so callers need just one test.
template <class T>
T* CurrentStage() {
    auto* level = LevelManager::Instance();
    if (!level || level->EnvironmentStages.empty() || level->IsLevelCompleted()) return nullptr;
    return dynamic_cast<T*>(level->CurrentStage());
}

}  // namespace

AutoplayDog::AutoplayDog() {
    frameHook = engine::Engine::AddHook(
        engine::EnginePhase::Update, [this] { Tick(); }, 999);
}

AutoplayDog::~AutoplayDog() = default;

bool AutoplayDog::Handles() const {
    return CurrentStage<StageDogSelection>() != nullptr || CurrentStage<StageDogDressing>() != nullptr;
}

void AutoplayDog::Say(const std::string& line) { engine::Log::Info("autoplay: " + line); }

void AutoplayDog::Tick() {
    // While the tap is unfinished nothing else runs, so no second press can come between a press
    // and its release.
    if (!tap.Empty()) {  // pressed last frame: let go
        tap.Advance();
        return;
    }
    if (CurrentStage<StageDogSelection>())
        TickSelection();
    else if (CurrentStage<StageDogDressing>())
        TickDressing();
    else if (!wear.Empty()) {
        // The stage ended in the middle of a wear gesture: a pointer still held is let go so it
        // does not carry over into the next stage.
        if (Input::GetPointer()) moves::Release();
        wear.Clear();
        piece.Reset();
    }
}

void AutoplayDog::Tap(const Node& node) {
    tap = moves::TapDogNode(node);
    // Later advances come from the next ticks.
    tap.Advance();  // the press, this frame
}

void AutoplayDog::TickSelection() {
    auto* stage = CurrentStage<StageDogSelection>();
    if (!stage->IsArmed()) return;
    for (auto& item : stage->_dogSelectItems) {
        // Takes the first dog whose collider is enabled; the others are not considered.
        if (!item || !item->IsColliderEnabled()) continue;
        Tap(*item->GetNode());
        Say("dog " + item->GetNode()->Name() + " chosen");
        return;
    }
}

void AutoplayDog::TickDressing() {
    auto* stage = CurrentStage<StageDogDressing>();
    auto* level = LevelManager::Instance();
    if (!stage->IsBookAligned() || !level) return;
    auto* manager = stage->GetNode()->GetComponentInChildren<DogClothesManager>();
    // Handled before the lock and busy-hand checks below, because the hand is busy during the drag
    // itself and the gesture would otherwise stall.
    if (!wear.Empty()) {
        moves::Gesture::State state = wear.Advance();
        if (state == moves::Gesture::State::TimedOut) moves::Release();  // the hand never held it
        if (state != moves::Gesture::State::Running) {
            // A gesture can end without success, so the piece is asked whether it was placed
            // before it is counted.
            if (piece && piece->IsPlaced()) {
                ++piecesWorn;
                Say("dog piece " + piece->GetNode()->Name() + " worn");
            }
            piece.Reset();
        }
        return;
    }
    if (level->IsInputLocked || level->IsHandBusy || level->HasPendingCompletion()) return;
    // From here on no more pieces are put on, even while the button is still closed.
    if (manager && manager->IsReady()) {
        Node* next = stage->_nextButton.Get();
        auto* button = next ? next->GetComponent<NextStageButton>() : nullptr;
        // The tapped check prevents a second tap while the stage is still closing.
        if (button && button->IsOpen() && !button->HasBeenTapped()) {
            Tap(*next);
        }
        return;
    }
    // A piece of a slot the dog does not wear yet, so every placement counts.
    for (auto* candidate : stage->GetNode()->GetComponentsInChildren<DogClothPiece>()) {
        if (candidate->IsPlaced() || !candidate->TargetPos()) continue;
        bool slotWorn = false;
        // Without a manager no slot counts as worn, and any unplaced piece with a target
        // qualifies.
        if (manager)
            for (auto& worn : manager->WornClothes) slotWorn |= worn && worn->ClothType() == candidate->ClothType();
        if (slotWorn) continue;
        // Remembered so that the end of the gesture can check whether this piece was placed.
        piece = candidate;
        wear = moves::WearDogPiece(*candidate);
        wear.Advance();  // the press, this frame
        return;
    }
}
