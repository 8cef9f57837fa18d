/*
 * Plays the dressing part of the game through the harness, from boot to a worn piece.
 * ReachDressing chains the boot, the doll's choice and the paper pull, and stops at the first step
 * that fails. The drag helpers share one field, finger, the last point of the drag: PressAndHold
 * sets it, the two move helpers update it and ReleaseFinger lets go there, so they must run in
 * that order.
 */
#include "tests/stages/DressingPlay.h"

#include "engine/core/Node.h"
#include "engine/core/SceneManager.h"
#include "engine/platform/Screen.h"
#include "levelflow/LevelManager.h"
#include "stages/dressing/ClothPiece.h"
#include "stages/dressing/WardrobeBookController.h"
#include "stages/selection/DollController.h"

using engine::Node;

bool DressingPlay::BootToSelection() {
    if (!h.BootToMain()) return false;
    if (!h.AdvanceUntil([this] { return Doll(0) && Doll(1) && Doll(2); }, 5)) return false;
    h.Frames(2);  // the scene's first frame has run: the start screen is open, as a player sees it
    return true;
}

DollController* DressingPlay::Doll(int index) const {
    Node* n = h.FindIncludingInactive("Doll" + std::to_string(index));
    return n ? n->GetComponent<DollController>() : nullptr;
}

bool DressingPlay::ChooseDoll(int index) {
    if (!h.Tap("Doll" + std::to_string(index))) return false;
    return h.AdvanceUntil([this, index] { return Doll(index) && Doll(index)->IsSelected(); }, 5);
}

// Drags 300 pixels down from the screen's centre. The first turn is awaited before its end, since
// a book that has not begun to turn is not rotating either and WaitForTurnEnd would return at
// once.
bool DressingPlay::PullPaperAndWaitForBook() {
    glm::vec2 c{engine::Screen::Width() / 2.0f, engine::Screen::Height() / 2.0f};
    h.Press(c);
    h.MoveTo(c + glm::vec2(0, -300));
    h.Frames(2);
    h.Release(c + glm::vec2(0, -300));
    if (!h.AdvanceUntil([this] { return Book() && Book()->TurnCount() >= 1; }, 15)) return false;
    return WaitForTurnEnd();
}

bool DressingPlay::ReachDressing(int doll) {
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
    return h.AdvanceUntil([this] { return Book() && !Book()->IsRotating(); }, maxSeconds);
}

bool DressingPlay::PressAndHold(ClothPiece& piece, double maxSeconds) {
    finger = h.ScreenPointOf(*piece.GetNode());
    h.Press(finger);
    return h.AdvanceUntil([&piece] { return piece.IsDragging(); }, maxSeconds);
}

void DressingPlay::MoveFingerTo(glm::vec2 screen, int frames) {
    glm::vec2 from = finger;
    for (int i = 1; i <= frames; ++i) {
        // Measured from the fixed start, since finger itself changes: with 12 frames, step 3 is a
        // quarter of the way and step 12 is the end point.
        finger = from + (screen - from) * (static_cast<float>(i) / static_cast<float>(frames));
        h.MoveTo(finger);
    }
}

void DressingPlay::FollowTarget(ClothPiece& piece, int frames) {
    // The target's screen point is read again at each step, so the finger stays on a target that
    // moves.
    for (int i = 0; i < frames && piece.TargetPos(); ++i) {
        finger = h.ScreenPointOf(*piece.TargetPos()->GetNode());
        h.MoveTo(finger);
    }
}

void DressingPlay::ReleaseFinger() { h.Release(finger); }

bool DressingPlay::Wear(ClothPiece& piece) {
    auto* level = LevelManager::Instance();
    // The target is tested before the press, so a piece without one is never touched.
    if (!level || !piece.TargetPos() || !PressAndHold(piece)) return false;
    MoveFingerTo(h.ScreenPointOf(*piece.TargetPos()->GetNode()), 12);
    FollowTarget(piece, 30);
    ReleaseFinger();
    // Placed alone is not enough: input must be unlocked too before the next gesture.
    return h.AdvanceUntil([&] { return piece.IsPlaced() && !level->IsInputLocked; }, 3);
}

void DressingPlay::SwipeHorizontal(float pixels) {
    glm::vec2 c{engine::Screen::Width() / 2.0f, engine::Screen::Height() * 0.8f};  // above the book and the doll
    h.Press(c);
    h.MoveTo(c + glm::vec2(pixels, 0));
    h.Frames(2);
    h.Release(c + glm::vec2(pixels, 0));
}
