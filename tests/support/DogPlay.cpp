/*
 * Drives a dog level from its building to its completion. Start builds the level; after that the
 * look-ups search the scene anew on each call, so they return null until a stage exists, and the
 * waits poll them frame by frame. The piece gestures are moves run through PlayMove on the
 * harness, and pressing and dragging share one finger position. PlayToCompletion instead loops
 * over the whole level, pressing keys and buttons until the level reports its end.
 */
#include "tests/support/DogPlay.h"

#include "content/autoplay/AutoplayEnvironment.h"
#include "content/dressing/DogContent.h"
#include "content/moves/DogMoves.h"
#include "engine/core/Engine.h"
#include "engine/core/Node.h"
#include "engine/core/SceneManager.h"
#include "engine/core/runtime/Time.h"
#include "engine/platform/storage/Prefs.h"
#include "framework/managers/GameManagerBase.h"
#include "levelflow/buttons/NextStageButton.h"
#include "levelflow/level/LevelManager.h"
#include "stages/dressing/dog/DogClothPiece.h"
#include "stages/dressing/dog/DogClothesManager.h"
#include "stages/dressing/dog/StageDogDressing.h"
#include "stages/hands/HandController.h"
#include "stages/selection/DressingDog.h"
#include "stages/selection/StageDogSelection.h"
#include "tests/support/LevelStart.h"
#include "tests/support/PlayMoves.h"

using engine::Node;

bool DogPlay::Start(eEnvironments environment, int savedDog) { return BuildLevel(h, environment, savedDog); }

StageDogSelection* DogPlay::Selection() const { return engine::SceneManager::FindObjectOfType<StageDogSelection>(); }
StageDogDressing* DogPlay::Dressing() const { return engine::SceneManager::FindObjectOfType<StageDogDressing>(); }
DogClothesManager* DogPlay::Clothes() const { return engine::SceneManager::FindObjectOfType<DogClothesManager>(true); }

DogClothPiece* DogPlay::Piece(const std::string& name) const {
    // Null stands for both cases: no node of that name, or a node that carries no DogClothPiece.
    Node* n = h.FindIncludingInactive(name);
    return n ? n->GetComponent<DogClothPiece>() : nullptr;
}

std::string DogPlay::PieceName(int dog, eDogWardrobes wardrobe, eDogClothTypes slot) const {
    return DogContent::PieceName(dog, DogContent::DogPieceSpec{wardrobe, slot, {}});
}

bool DogPlay::WaitForArmedDogs(double maxSeconds) {
    // The stage is looked up again for each check, so one that appears only during the wait is
    // still found, and a missing one counts as not armed yet.
    return h.AdvanceUntil([this] { return Selection() && Selection()->IsArmed(); }, maxSeconds);
}

bool DogPlay::WaitForBook(double maxSeconds) {
    return h.AdvanceUntil([this] { return Dressing() && Dressing()->IsBookAligned(); }, maxSeconds);
}

bool DogPlay::PressAndHold(DogClothPiece& piece, double maxSeconds) {
    return PlayMove(h, moves::PressAndHold(piece, finger, maxSeconds));
}

void DogPlay::DragOntoTarget(DogClothPiece& piece) { PlayMove(h, moves::DragOntoDog(piece, finger)); }

bool DogPlay::Wear(DogClothPiece& piece) {
    auto* level = LevelManager::Instance();
    if (!level || !piece.TargetPos() || !PlayMove(h, moves::WearDogPiece(piece))) return false;
    // Being placed is not enough: the input lock must be off too, so that a caller can go straight
    // on to the next piece.
    return h.AdvanceUntil([&] { return piece.IsPlaced() && !level->IsInputLocked; }, 3);
}

bool DogPlay::TapNextButton() {
    auto* stage = Dressing();
    Node* next = stage ? stage->_nextButton.Get() : nullptr;
    auto* button = next ? next->GetComponent<NextStageButton>() : nullptr;
    // A button that is not open is refused without a touch, so no frame passes and a caller may
    // simply try again later.
    if (!button || !button->IsOpen()) return false;
    h.TapAt(h.ScreenPointOf(*next));
    return true;
}

// Call it once a level has been built, since the loop reads the LevelManager in each round.
bool DogPlay::PlayToCompletion(double maxSeconds) {
    bool completed = false;
    // The handler writes to a local by reference, so completed is declared before the subscription
    // and outlives it.
    auto sub = TulvoSDK::GameManagerBase::OnLevelCompleted.Subscribe([&completed] { completed = true; });
    auto* level = LevelManager::Instance();
    // The environments are played by the scripted player's environment moves (the shelter's corner
    // is furnished before its next button shows).
    AutoplayEnvironment moves;
    auto hook = engine::Engine::AddHook(
        engine::EnginePhase::Update, [&moves] { moves.Tick(engine::Time::unscaledTime); }, 1000);
    // Only the 0.2 s advances are counted: 60 s allows about 300 rounds, and the frames stepped by
    // Key and Tap come on top, so the game clock runs somewhat further than maxSeconds.
    for (double waited = 0; !completed && waited < maxSeconds; waited += 0.2) {
        auto* dog = engine::SceneManager::FindObjectOfType<DressingDog>(true);
        auto* hands = HandController::Instance();
        // The carry ends with the left hand's release clip, whose end resets both hands: a carry of
        // the doll started before that would lose its hand.
        bool dogOnItsWay = (dog && dog->IsCarrying()) || (hands && hands->IsLeftHandShown());
        if (level->ActiveStage == eStages::Dressing && !level->IsInputLocked && !level->IsHandBusy && !dogOnItsWay)
            h.Key(engine::KeyCode::T);  // the girl's own dressing is not what these tests play
        else
            h.Tap("NextButton");
        // This keeps the clock moving when no NextButton is active: Tap then returns false without
        // stepping a frame.
        h.Advance(0.2);
    }
    // The hook holds a reference to the local moves, so it is released before that object goes out
    // of scope.
    hook.Release();
    return completed;
}
