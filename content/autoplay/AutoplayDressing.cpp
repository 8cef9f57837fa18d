/*
 * Turns what the scene shows into one gesture at a time for the doll selection, the girl's
 * dressing and the dressings opened from an environment. Update picks the stage to play, drops the
 * old plans when that stage changes, advances a gesture in progress and calls a planner only when
 * none is left. A planner looks at the scene afresh, queues at most one gesture and returns; later
 * frames play it. All calls share one player, whose tried names, worn count and flags last until
 * the stage changes, while moved lasts until TakeProgress reads it.
 */
#include "content/autoplay/AutoplayDressing.h"

#include <algorithm>

#include "content/moves/DressingMoves.h"
#include "content/moves/Finger.h"
#include "engine/core/Node.h"
#include "engine/core/SceneManager.h"
#include "engine/core/common/Log.h"
#include "engine/core/runtime/Time.h"
#include "engine/physics/Collider.h"
#include "engine/platform/Input.h"
#include "engine/platform/Random.h"
#include "engine/platform/Screen.h"
#include "engine/render/cameras/Camera.h"
#include "framework/config/GameConfig.h"
#include "levelflow/buttons/NextStageButton.h"
#include "levelflow/level/LevelManager.h"
#include "stages/dressing/boy/BoyClothPiece.h"
#include "stages/dressing/boy/BoyDressingCompleteButton.h"
#include "stages/dressing/boy/DressingBookController.h"
#include "stages/dressing/boy/SelectionBoy.h"
#include "stages/dressing/boy/StageBoyDressing.h"
#include "stages/dressing/extragirl/ExtraGirlClothPiece.h"
#include "stages/dressing/extragirl/ExtraGirlDressingBook.h"
#include "stages/dressing/extragirl/ExtraGirlDressingNextButton.h"
#include "stages/dressing/extragirl/StageExtraGirlDressing.h"
#include "stages/dressing/girl/ClothPiece.h"
#include "stages/dressing/girl/StageDressing.h"
#include "stages/dressing/girl/WardrobeBookController.h"
#include "stages/selection/DollController.h"
#include "stages/selection/StageDollSelection.h"

using engine::Input;
using engine::Node;

namespace {

void Say(const std::string& line) { engine::Log::Info("autoplay: " + line); }

// The slots a worn set already fills or would send back.
bool Conflicts(eClothTypes slot, const std::vector<eClothTypes>& worn) {
    auto* config = TulvoSDK::GameConfig::Instance();
    for (eClothTypes w : worn) {
        if (w == slot) return true;
        if (!config) continue;
        // The entry is looked up by the candidate's slot: if slot A lists B and C, a worn B rules
        // A out. Without a config only an equal slot conflicts.
        auto it = config->Assets.ClothTypeToRemoveDict.find(slot);
        if (it != config->Assets.ClothTypeToRemoveDict.end() &&
            std::find(it->second.TypesToRemove.begin(), it->second.TypesToRemove.end(), w) !=
                it->second.TypesToRemove.end())
            return true;
    }
    return false;
}

}  // namespace

AutoplayDressing& AutoplayDressing::Player() {
    static AutoplayDressing player;
    return player;
}

bool AutoplayDressing::Tick() { return Player().Update(); }

// Reading clears the flag, so the same progress is reported once.
bool AutoplayDressing::TakeProgress() {
    bool was = Player().moved;
    Player().moved = false;
    return was;
}

// True means this player owns the frame, even if it only waits; false leaves the input to the
// autoplayer.
bool AutoplayDressing::Update() {
    auto* level = LevelManager::Instance();
    StageBase* current = level ? level->CurrentStage() : nullptr;
    // A dressing opened from the environment is played instead of the environment while it is open.
    StageBase* subStage = engine::SceneManager::FindObjectOfType<StageBoyDressing>();
    if (!subStage) subStage = engine::SceneManager::FindObjectOfType<StageExtraGirlDressing>();
    // The level still reports Environment while such a dressing is open, so the dressing has to be
    // found by its type and put in place of the current stage.
    if (level && subStage && level->ActiveStage == eStages::Environment) current = subStage;
    if (current != stage.Get() || !current) {  // a new stage: nothing planned carries over
        // A gesture cut short may still hold the finger down. Clearing the plan alone would forget
        // it, and the next stage would begin with a press it never saw start.
        if (!plan.Empty() && Input::GetPointer()) moves::Release();
        plan.Clear();
        wearing.Reset();
        tried.clear();
        swiped = false;
        worn = 0;
        subStageDone = false;
        stage = current;
    }
    if (!plan.Empty()) {
        moves::Gesture::State state = plan.Advance();
        if (state == moves::Gesture::State::TimedOut) {
            Say("a gesture timed out; letting go");
            if (Input::GetPointer()) moves::Release();
        }
        if (state != moves::Gesture::State::Running) {
            // Counts a piece only if it really sits in its place when the gesture ends, so a drag
            // that missed adds nothing. For taps and swipes wearing is empty and this is skipped.
            if (wearing && wearing->IsPlaced()) ++worn;
            wearing.Reset();
        }
        return true;
    }
    if (!current) return false;
    if (current == subStage) {
        // Plans only with free input and a free hand, yet claims the frame either way to keep
        // other taps out of the dressing.
        if (!level->IsInputLocked && !level->IsHandBusy) PlanSubStage(*subStage);
        return true;
    }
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

bool AutoplayDressing::PlanSelection() {
    auto* selection = dynamic_cast<StageDollSelection*>(LevelManager::Instance()->CurrentStage());
    if (!selection) return false;
    std::vector<DollController*> free;
    for (auto& doll : selection->_dollButtons) {
        if (!doll || !doll->GetNode()->ActiveInHierarchy()) continue;
        // A selected doll whose paper is still on comes before any new choice; the function
        // returns here, so no second doll is tapped.
        if (doll->IsSelected() && !doll->IsPulled()) {
            auto* config = TulvoSDK::GameConfig::Instance();
            float required = config ? config->Game.DollSelectionStage.RequiredSwipeToPull : 100;
            Say("swipe the paper away");
            Plan(moves::PullPaper(required));
            return true;
        }
        // Stops the whole search, not just this doll: tapping another while one is moving would
        // compete with the first choice.
        if (doll->IsTapped()) return false;  // on her way
        if (doll->SelfCollider && doll->SelfCollider->IsLive()) free.push_back(doll.Get());
    }
    if (free.empty()) return false;
    // The result is used as an index unchecked, so the range has to leave out its upper end: three
    // dolls give 0, 1 or 2. The empty list was turned away above.
    DollController* doll = free[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(free.size())))];
    Say("tap " + doll->GetNode()->Name());
    Plan(moves::TapNode(*doll->GetNode()));
    return true;
}

bool AutoplayDressing::PlanDressing() {
    auto* book = engine::SceneManager::FindObjectOfType<WardrobeBookController>();
    // A turning book, or one with no turn counted yet, offers nothing to plan; the next frame asks
    // again.
    if (!book || book->IsRotating() || book->TurnCount() == 0) return false;
    // Looked for before any piece, so an open button ends the dressing instead of more clothes
    // being put on.
    if (Node* next = book->_nextStageButton.Get(); next && next->ActiveInHierarchy()) {
        auto* button = next->GetComponent<NextStageButton>();
        if (button && button->IsOpen()) {
            Say("tap the next button");
            Plan(moves::TapNode(*next));
            return true;
        }
    }
    auto* level = LevelManager::Instance();
    std::vector<eClothTypes> wornSlots;
    for (const auto& piece : level->WornClothes())
        if (piece) wornSlots.push_back(piece->SlotType());
    // One page turn follows the first piece that was placed. The flag is set when the swipe is
    // planned, so it isn't repeated; a swipe on an empty spread sets it too and takes this one's
    // place.
    if (worn > 0 && !swiped) {
        auto* config = TulvoSDK::GameConfig::Instance();
        float required = config ? config->Game.DressingStage.RequiredSwipeToRotate : 100;
        swiped = true;
        Say("swipe to the next page");
        Plan(moves::TurnPage(required));
        return true;
    }
    ClothPiece* pick = nullptr;
    // The first piece that passes the filters wins. Names identify what was tried, so pieces that
    // share a name share a single attempt in this stage.
    for (auto* piece : engine::SceneManager::FindObjectsOfType<ClothPiece>(false)) {
        if (!piece->Enabled() || piece->IsPlaced() || piece->IsLocked() || !piece->TargetPos()) continue;
        if (std::find(tried.begin(), tried.end(), piece->GetNode()->Name()) != tried.end()) continue;
        if (Conflicts(piece->ClothType(), wornSlots)) continue;
        pick = piece;
        break;
    }
    if (!pick) {
        // Once a swipe was made and 17 names were tried, no more pages are turned. Update still
        // calls here each frame, so the next button is found as soon as it opens.
        if (swiped && static_cast<int>(tried.size()) > 16) return false;
        auto* config = TulvoSDK::GameConfig::Instance();
        float required = config ? config->Game.DressingStage.RequiredSwipeToRotate : 100;
        swiped = true;
        Say("nothing to wear on this spread: swipe");
        Plan(moves::TurnPage(required));
        return true;
    }
    // Noted before the drag starts, so a piece that fails to stay on isn't picked again and again.
    tried.push_back(pick->GetNode()->Name());
    Say("wear " + pick->GetNode()->Name());
    PlanWear(*pick);
    return true;
}

// Works in the order of the dressing: a boy and his paper, the closing button, a piece, and a page
// turn when the spread has none left. False means that nothing was planned this frame.
bool AutoplayDressing::PlanSubStage(StageBase& subStage) {
    if (subStageDone) return false;  // on its way back to the environment
    Node* root = subStage.GetNode();
    // Update passes only the two dressing types it searches for, so whatever isn't the boy's is
    // the extra girl's.
    bool isBoy = dynamic_cast<StageBoyDressing*>(&subStage) != nullptr;
    if (isBoy) {
        std::vector<SelectionBoy*> free;
        bool chosen = false;
        for (auto* boy : root->GetComponentsInChildren<SelectionBoy>(false)) {
            if (boy->IsSelected() && !boy->IsPulled()) {
                auto* config = TulvoSDK::GameConfig::Instance();
                float required = config ? config->Game.DollSelectionStage.RequiredSwipeToPull : 100;
                Say("swipe the boy's paper away");
                Plan(moves::PullPaper(required));
                return true;
            }
            // One selected boy rules out all others, even those whose colliders still take taps.
            chosen = chosen || boy->IsSelected();
            if (boy->SelfCollider && boy->SelfCollider->IsLive()) free.push_back(boy);
        }
        if (!chosen && !free.empty()) {
            SelectionBoy* boy = free[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(free.size())))];
            Say("tap " + boy->GetNode()->Name());
            Plan(moves::TapNode(*boy->GetNode()));
            return true;
        }
    }
    // The two button types meet in their common base, which needs the cast on one side; the book
    // below is found in the same way.
    NextStageButton* done =
        isBoy ? static_cast<NextStageButton*>(root->GetComponentInChildren<BoyDressingCompleteButton>())
              : root->GetComponentInChildren<ExtraGirlDressingNextButton>();
    if (done && done->IsOpen()) {
        Say("tap " + done->GetNode()->Name());
        Plan(moves::TapNode(*done->GetNode()));
        // Progress is noted when the tap is planned, not when it lands. The second flag stops
        // further planning while the dressing closes.
        moved = true;
        subStageDone = true;
        return true;
    }
    DressingPageBook* book =
        isBoy ? static_cast<DressingPageBook*>(root->GetComponentInChildren<DressingBookController>())
              : root->GetComponentInChildren<ExtraGirlDressingBook>();
    if (!book || book->IsRotating() || book->WardrobeIndex() == 0) return false;
    std::vector<SnapPiece*> pieces;
    if (isBoy)
        for (auto* piece : root->GetComponentsInChildren<BoyClothPiece>(false)) pieces.push_back(piece);
    else
        for (auto* piece : root->GetComponentsInChildren<ExtraGirlClothPiece>(false)) pieces.push_back(piece);
    // Unlike the girl's dressing, no slots are compared here: a piece needs only a target, a free
    // state and an untried name.
    for (SnapPiece* piece : pieces) {
        if (piece->IsPlaced() || !piece->TargetNode()) continue;
        if (std::find(tried.begin(), tried.end(), piece->GetNode()->Name()) != tried.end()) continue;
        tried.push_back(piece->GetNode()->Name());
        Say("wear " + piece->GetNode()->Name());
        // Planned directly instead of through PlanWear, so wearing stays empty and the worn count
        // is left to the girl's dressing.
        Plan(moves::WearPiece(*piece));
        moved = true;
        return true;
    }
    // With 25 names tried the swiping stops. A page turn doesn't set moved, so swipes alone never
    // pass for progress.
    if (static_cast<int>(tried.size()) > 24) return false;
    auto* config = TulvoSDK::GameConfig::Instance();
    float required = config ? config->Game.DressingStage.RequiredSwipeToRotate : 100;
    Say("nothing more to wear on this spread: swipe");
    Plan(moves::TurnPage(required));
    return true;
}

void AutoplayDressing::Plan(moves::Gesture gesture) { plan.Then(std::move(gesture)); }

void AutoplayDressing::PlanWear(ClothPiece& piece) {
    // Remembered so that Update can check, once the gesture has ended, whether the piece was
    // placed.
    wearing = &piece;
    Plan(moves::WearPiece(piece));
}
