/*
 * Plays the doll selection and dressing stages by injecting pointer input. A frame either runs the
 * front step of a queue or, once the queue is empty and the level accepts input, plans the next
 * gesture as a few new steps. Planning itself sends no input, so a gesture begins on the following
 * update. The worn count, the tried names and the swipe flag steer the dressing choices and are
 * reset when the level's current stage changes.
 */
#include "content/AutoplayDressing.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/Node.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider.h"
#include "engine/platform/Input.h"
#include "engine/platform/Random.h"
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "framework/GameConfig.h"
#include "levelflow/LevelManager.h"
#include "levelflow/NextStageButton.h"
#include "stages/dressing/ClothPiece.h"
#include "stages/dressing/StageDressing.h"
#include "stages/dressing/WardrobeBookController.h"
#include "stages/selection/DollController.h"
#include "stages/selection/StageDollSelection.h"

using engine::Input;
using engine::Node;

namespace {

// Multiplies the configured threshold: with the fallback of 100, a swipe covers 100 * 2.5 = 250
// pixels.
constexpr float SwipeFactor = 2.5f;  // how far past its threshold a swipe goes, in one drag step
// The finger covers 1/12 of the way per frame, so it is halfway at frame 6 and on the target at
// frame 12.
constexpr int DragFrames = 12;
// Extra frames the finger stays on the target waiting for the piece to be placed; the drag step
// gives up at frame 12 + 30 = 42.
constexpr int SettleFrames = 30;

// Prefers the centre of the collider's bounds to the node's origin, because the origin may lie
// outside the area a press has to hit. Without a main camera the result is the screen origin.
glm::vec2 ScreenOf(const Node& node) {
    engine::Camera* camera = engine::Camera::Main();
    if (!camera) return {0, 0};
    glm::vec3 world = node.Position();
    if (auto* collider = node.GetComponent<engine::Collider>()) world = collider->WorldBounds().center;
    glm::vec3 s = camera->WorldToScreenPoint(world);
    return {s.x, s.y};
}

glm::vec2 ScreenCentre() { return {engine::Screen::Width() / 2.0f, engine::Screen::Height() / 2.0f}; }

void Say(const std::string& line) { engine::Log::Info("autoplay: " + line); }

// The slots a worn set already fills or would send back.
bool Conflicts(eClothTypes slot, const std::vector<eClothTypes>& worn) {
    // May be null; then a slot conflicts just with a worn piece of the same type.
    auto* config = TulvoSDK::GameConfig::Instance();
    for (eClothTypes w : worn) {
        if (w == slot) return true;
        if (!config) continue;
        // The lookup goes one way: it asks which types the new slot removes, not whether a worn
        // type would remove the new one.
        auto it = config->Assets.ClothTypeToRemoveDict.find(slot);
        if (it != config->Assets.ClothTypeToRemoveDict.end() &&
            std::find(it->second.TypesToRemove.begin(), it->second.TypesToRemove.end(), w) !=
                it->second.TypesToRemove.end())
            return true;
    }
    return false;
}

}  // namespace

// The single player is created on the first call and keeps its queue and counters between frames.
// True means the frame was taken here, even if it was spent waiting.
bool AutoplayDressing::Tick() {
    static AutoplayDressing player;
    return player.Update();
}

double AutoplayDressing::Now() { return engine::Time::unscaledTime; }
void AutoplayDressing::Press(glm::vec2 at) {
    // The pointer is moved first, so the press starts at the wanted point and not wherever the
    // last gesture ended.
    Input::InjectPointerMove(at);
    Input::InjectPointerDown(at);
}
void AutoplayDressing::Move(glm::vec2 at) { Input::InjectPointerMove(at); }
// Lets go at the pointer's present position, so the release adds no movement of its own.
void AutoplayDressing::Release() { Input::InjectPointerUp(Input::PointerPosition()); }

// A start time of -1 marks a step that has not begun. Its time limit runs from the first frame it
// is at the front of the queue, so waiting behind slower steps costs it nothing.
void AutoplayDressing::Then(std::function<bool()> run, double within) { steps.push_back({std::move(run), within, -1}); }

bool AutoplayDressing::Update() {
    auto* level = LevelManager::Instance();
    StageBase* current = level ? level->CurrentStage() : nullptr;
    if (current != stage.Get() || !current) {  // a new stage: nothing planned carries over
        // A gesture cut off by the stage change may still hold the pointer down; without this
        // release the new stage would begin in the middle of a drag.
        if (!steps.empty() && Input::GetPointer()) Release();
        steps.clear();
        tried.clear();
        swiped = false;
        worn = 0;
        stage = current;
    }
    if (!steps.empty()) {
        // This reference and the function being run both live inside the queue, so a step must not
        // clear it or remove from it.
        Step& step = steps.front();
        if (step.startedAt < 0) step.startedAt = Now();
        // One call per frame at most: a step returning false runs again next frame, and one
        // returning true makes way for the next step a frame later. This keeps a press and its
        // release on separate frames.
        if (step.run()) {
            steps.erase(steps.begin());
        } else if (Now() - step.startedAt > step.within) {
            Say("a gesture timed out; letting go");
            // The remaining steps, the release among them, are about to be dropped, so a held
            // pointer has to be let go here.
            if (Input::GetPointer()) Release();
            steps.clear();
        }
        return true;
    }
    if (!current) return false;
    bool mine = level->ActiveStage == eStages::DollSelection || level->ActiveStage == eStages::Dressing;
    if (!mine) return false;
    // These stages are played here, waits included, so the autoplayer's own taps and keys stay away.
    if (level->IsInputLocked || level->IsHandBusy) return true;
    if (level->ActiveStage == eStages::DollSelection)
        PlanSelection();
    else
        PlanDressing();
    return true;
}

// Looks for a doll that is already chosen before choosing one. A selected doll that is not yet
// pulled gets the swipe, a tapped one means waiting, and a random free doll is tapped when the
// loop meets neither. The result tells whether a gesture was planned.
bool AutoplayDressing::PlanSelection() {
    auto* selection = dynamic_cast<StageDollSelection*>(LevelManager::Instance()->CurrentStage());
    if (!selection) return false;
    std::vector<DollController*> free;
    for (auto& doll : selection->_dollButtons) {
        if (!doll || !doll->GetNode()->ActiveInHierarchy()) continue;
        if (doll->IsSelected() && !doll->IsPulled()) {
            auto* config = TulvoSDK::GameConfig::Instance();
            float required = config ? config->Game.DollSelectionStage.RequiredSwipeToPull : 100;
            Say("swipe the paper away");
            PlanSwipe({0, -required * SwipeFactor});
            return true;
        }
        if (doll->IsTapped()) return false;  // on her way
        if (doll->SelfCollider && doll->SelfCollider->IsLive()) free.push_back(doll.Get());
    }
    if (free.empty()) return false;
    // The list is known to be non-empty here, so there is an index to draw.
    DollController* doll = free[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(free.size())))];
    Say("tap " + doll->GetNode()->Name());
    PlanTap(ScreenOf(*doll->GetNode()));
    return true;
}

// Picks one action in a fixed order: wait for the book, tap an open next button, turn the page
// once after the first worn piece, wear the first suitable piece, or swipe on when this spread
// offers none.
bool AutoplayDressing::PlanDressing() {
    auto* book = engine::SceneManager::FindObjectOfType<WardrobeBookController>();
    if (!book || book->IsRotating() || book->TurnCount() == 0) return false;
    if (Node* next = book->_nextStageButton.Get(); next && next->ActiveInHierarchy()) {
        auto* button = next->GetComponent<NextStageButton>();
        if (button && button->IsOpen()) {
            Say("tap the next button");
            PlanTap(ScreenOf(*next));
            return true;
        }
    }
    auto* level = LevelManager::Instance();
    std::vector<eClothTypes> wornSlots;
    // Taken from the level rather than from this player's own count, so clothes it did not put on
    // are respected as well.
    for (const auto& piece : level->WornClothes())
        if (piece) wornSlots.push_back(piece->ClothType());
    // The flag is shared with the swipe for an empty spread below, so this page turn happens at
    // most once per stage and is skipped if that swipe came first.
    if (worn > 0 && !swiped) {
        auto* config = TulvoSDK::GameConfig::Instance();
        float required = config ? config->Game.DressingStage.RequiredSwipeToRotate : 100;
        swiped = true;
        Say("swipe to the next page");
        PlanSwipe({-required * SwipeFactor, 0});
        return true;
    }
    ClothPiece* pick = nullptr;
    for (auto* piece : engine::SceneManager::FindObjectsOfType<ClothPiece>(false)) {
        if (!piece->Enabled() || piece->IsPlaced() || piece->IsLocked() || !piece->TargetPos()) continue;
        // A piece gets one attempt per stage, matched by node name. Without this, a piece that
        // falls back to the book would be picked again endlessly.
        if (std::find(tried.begin(), tried.end(), piece->GetNode()->Name()) != tried.end()) continue;
        if (Conflicts(piece->ClothType(), wornSlots)) continue;
        pick = piece;
        break;
    }
    if (!pick) {
        // Ends the page turning: once a swipe has been made and 17 or more pieces were tried,
        // nothing further is planned and the player just waits.
        if (swiped && static_cast<int>(tried.size()) > 16) return false;
        auto* config = TulvoSDK::GameConfig::Instance();
        float required = config ? config->Game.DressingStage.RequiredSwipeToRotate : 100;
        swiped = true;
        Say("nothing to wear on this spread: swipe");
        PlanSwipe({-required * SwipeFactor, 0});
        return true;
    }
    // Recorded before the gesture runs, so an attempt that times out counts too.
    tried.push_back(pick->GetNode()->Name());
    Say("wear " + pick->GetNode()->Name());
    PlanWear(*pick);
    return true;
}

// The point is fixed at planning time; a target that moves before the press is not followed.
void AutoplayDressing::PlanTap(glm::vec2 at) {
    Then([at] {
        Press(at);
        return true;
    });
    Then([] {
        Release();
        return true;
    });
}

void AutoplayDressing::PlanSwipe(glm::vec2 delta) {
    glm::vec2 from = ScreenCentre() + glm::vec2(0, engine::Screen::Height() * 0.3f);  // above the book
    Then([from] {
        Press(from);
        return true;
    });
    // The whole distance is covered in a single move, so the threshold is passed within one drag
    // step.
    Then([from, delta] {
        Move(from + delta);
        return true;
    });
    int frames = 3;
    // The counter lives in the closure and goes 3, 2, 1, 0: two calls return false, the third
    // returns true, and the release follows on the next frame.
    Then([frames]() mutable { return --frames <= 0; });
    Then([] {
        Release();
        return true;
    });
}

void AutoplayDressing::PlanWear(ClothPiece& piece) {
    // The piece can be destroyed while its steps are still queued, so they hold a handle and test
    // it instead of keeping the reference.
    engine::Handle<ClothPiece> handle(&piece);
    // Shared because the steps are separate closures that outlive this call: the press reads the
    // position and the drag updates it.
    auto finger = std::make_shared<glm::vec2>(ScreenOf(*piece.GetNode()));
    Then([finger] {
        Press(*finger);
        return true;
    });
    // A vanished piece also ends the wait, so the queue moves on to the release. If the piece is
    // not being dragged after 2 seconds, the whole gesture is dropped.
    Then([handle] { return !handle || handle->IsDragging(); }, 2);  // held until the hand holds it
    auto from = std::make_shared<glm::vec2>(0);
    int frame = 0;
    Then([handle, finger, from, frame]() mutable {
        if (!handle || !handle->TargetPos()) return true;
        if (frame == 0) *from = *finger;
        ++frame;
        // Read again every frame, so the finger follows a target that moves with the doll or the
        // camera.
        glm::vec2 to = ScreenOf(*handle->TargetPos()->GetNode());
        *finger = *from + (to - *from) * std::min(1.0f, static_cast<float>(frame) / DragFrames);
        Move(*finger);
        // Placement ends the drag early; otherwise the finger rests on the target until the settle
        // frames run out.
        return frame >= DragFrames + SettleFrames || handle->IsPlaced();
    });
    Then([] {
        Release();
        return true;
    });
    Then([this, handle] {
        auto* level = LevelManager::Instance();
        if (handle && handle->IsPlaced()) ++worn;
        return !level || !level->IsInputLocked;
    });
}
