#pragma once
// A first launch played through the harness as a player would, up to the girl's dressing, with the
// scripted player's own moves: press and hold a piece until the hand holds it, drag it to a point or to
// its target, swipe.
#include <glm/vec2.hpp>
#include <memory>
#include <string>

#include "tests/support/GameHarness.h"

class ClothPiece;
class DollController;
class WardrobeBookController;

namespace engine {
class Node;
}

class DressingPlay {
public:
    GameHarness h;

    bool BootToSelection();                 // Main is up and the three dolls stand
    DollController* Doll(int index) const;  // "Doll<index>"
    bool ChooseDoll(int index);             // tap, then wait until she stands in the middle
    bool PullPaperAndWaitForBook();         // the downward swipe, the bubbles, the first turn of the book
    bool ReachDressing(int doll = 1);       // all of the above

    WardrobeBookController* Book() const;
    ClothPiece* Piece(const std::string& name) const;  // active or not
    bool WaitForTurnEnd(double maxSeconds = 3);

    bool PressAndHold(ClothPiece& piece, double maxSeconds = 2);  // pressed until the hand holds it
    void MoveFingerTo(glm::vec2 screen, int frames);
    void FollowTarget(ClothPiece& piece, int frames);  // the finger over the piece's target, re-aimed each frame
    void ReleaseFinger();
    bool Wear(ClothPiece& piece);        // press, hold, drag onto the target, release, settle
    void SwipeHorizontal(float pixels);  // one press, one move, one release
    glm::vec2 Finger() const { return *finger; }

private:
    std::shared_ptr<glm::vec2> finger = std::make_shared<glm::vec2>(0);
};
