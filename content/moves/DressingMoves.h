#pragma once
// The player's moves in the doll selection and the dressings: tap a doll or a button, swipe the paper
// away or a page over, and wear a piece: press and hold it until the hand holds it, bring it onto its
// target (re-aimed every frame, as the target may move), let go, wait for the input to open again.
#include <glm/vec2.hpp>
#include <memory>

#include "content/moves/Gesture.h"

class ClothPiece;
class SnapPiece;

namespace engine {
class Node;
}

namespace moves {

constexpr float SwipeFactor = 2.5f;  // how far past its threshold a swipe goes, in one drag step
constexpr int DragFrames = 12;
constexpr int SettleFrames = 30;

using FingerAt = std::shared_ptr<glm::vec2>;  // where the finger of a gesture is, shared by its steps

Gesture Tap(glm::vec2 at);                       // press, release the next frame
Gesture TapNode(const engine::Node& node);       // a doll, a boy, a button
Gesture Swipe(glm::vec2 from, glm::vec2 delta);  // press, one move, held three frames, release
glm::vec2 SwipeStart();                          // above the book and the doll
Gesture PullPaper(float requiredSwipe);          // upward, past the threshold
Gesture TurnPage(float requiredSwipe);           // leftward, past the threshold

// Any piece: the finger goes to `at` and presses, until the piece is carried (at most `within` game seconds).
Gesture PressUntilCarried(SnapPiece& piece, glm::vec2 at, FingerAt finger, double within);
Gesture PressAndHold(ClothPiece& piece, FingerAt finger, double within = 2);  // until the hand holds it
Gesture MoveOver(FingerAt finger, glm::vec2 to, int frames);                  // in equal steps
Gesture FollowTarget(ClothPiece& piece, FingerAt finger, int frames);         // over the target each frame
Gesture LetGo();
Gesture WaitForInput();  // the level takes input again

Gesture WearPiece(ClothPiece& piece);  // from its place onto the target over DragFrames, then settle
Gesture WearPiece(SnapPiece& piece);   // onto the target from the first frame

}  // namespace moves
