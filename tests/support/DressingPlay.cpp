/*
 * Takes the game from its boot to the girl's wardrobe book and plays the gestures of dressing her
 * there. ReachDressing chains the three opening steps, each of which waits for the state that the
 * next one needs. The gestures are scripted moves run through PlayMove; those that hold or drag a
 * piece share one finger position, so a press, a move and a release can be separate calls.
 */
#include "tests/support/DressingPlay.h"

#include "content/moves/DressingMoves.h"
#include "engine/core/Node.h"
#include "engine/core/SceneManager.h"
#include "levelflow/level/LevelManager.h"
#include "stages/dressing/girl/ClothPiece.h"
#include "stages/dressing/girl/WardrobeBookController.h"
#include "stages/selection/DollController.h"
#include "tests/support/PlayMoves.h"

using engine::Node;

bool DressingPlay::BootToSelection() {
    if (!h.BootToMain()) return false;
    // The active scene's name alone does not show that the dolls can be found, so all three are
    // waited for.
    if (!h.AdvanceUntil([this] { return Doll(0) && Doll(1) && Doll(2); }, 5)) return false;
    h.Frames(2);  // the scene's first frame has run: the start screen is open, as a player sees it
    return true;
}

DollController* DressingPlay::Doll(int index) const {
    Node* n = h.FindIncludingInactive("Doll" + std::to_string(index));
    return n ? n->GetComponent<DollController>() : nullptr;
}

bool DressingPlay::ChooseDoll(int index) {
    DollController* doll = Doll(index);
    // Checked from left to right, so no tap is played for a doll that is missing or inactive.
    if (!doll || !doll->GetNode()->ActiveInHierarchy() || !PlayMove(h, moves::TapNode(*doll->GetNode()))) return false;
    return h.AdvanceUntil([this, index] { return Doll(index) && Doll(index)->IsSelected(); }, 5);
}

bool DressingPlay::PullPaperAndWaitForBook() {
    if (!PlayMove(h, moves::PullPaper(120))) return false;  // past the paper's threshold
    // The first turn is waited for by its count, because a book that has not begun to turn is not
    // rotating either and would pass WaitForTurnEnd at once.
    if (!h.AdvanceUntil([this] { return Book() && Book()->TurnCount() >= 1; }, 15)) return false;
    return WaitForTurnEnd();
}

bool DressingPlay::ReachDressing(int doll) {
    // Stops at the first step that fails, so a false result leaves the game wherever that step
    // gave up.
    return BootToSelection() && ChooseDoll(doll) && PullPaperAndWaitForBook();
}

WardrobeBookController* DressingPlay::Book() const {
    return engine::SceneManager::FindObjectOfType<WardrobeBookController>();
}

ClothPiece* DressingPlay::Piece(const std::string& name) const {
    // By component: the targets on the doll carry the pieces' names too.
    for (auto* piece : engine::SceneManager::FindObjectsOfType<ClothPiece>(true))
        if (piece->GetNode()->Name() == name) return piece;
    return nullptr;
}

bool DressingPlay::WaitForTurnEnd(double maxSeconds) {
    // No book counts as not finished, so without one this runs to the time-out and returns false.
    return h.AdvanceUntil([this] { return Book() && !Book()->IsRotating(); }, maxSeconds);
}

bool DressingPlay::PressAndHold(ClothPiece& piece, double maxSeconds) {
    return PlayMove(h, moves::PressAndHold(piece, finger, maxSeconds));
}

void DressingPlay::MoveFingerTo(glm::vec2 screen, int frames) { PlayMove(h, moves::MoveOver(finger, screen, frames)); }

void DressingPlay::FollowTarget(ClothPiece& piece, int frames) {
    PlayMove(h, moves::FollowTarget(piece, finger, frames));
}

void DressingPlay::ReleaseFinger() { PlayMove(h, moves::LetGo()); }

bool DressingPlay::Wear(ClothPiece& piece) {
    auto* level = LevelManager::Instance();
    // The level is checked here because the wait below reads its input lock, and a piece without a
    // target is refused before any touch.
    if (!level || !piece.TargetPos() || !PlayMove(h, moves::WearPiece(piece))) return false;
    return h.AdvanceUntil([&] { return piece.IsPlaced() && !level->IsInputLocked; }, 3);
}

// The sign gives the direction: -200 swipes 200 pixels to the left, 200 to the right, with y
// unchanged.
void DressingPlay::SwipeHorizontal(float pixels) { PlayMove(h, moves::Swipe(moves::SwipeStart(), {pixels, 0})); }
