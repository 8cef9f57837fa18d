#pragma once
// The player's moves in the dog stages: tap a shelter dog or the stage's next button, and wear a dog
// piece: press it, hold until the hand has it, bring the finger onto its target on the dog over
// DogDragFrames (then over the target, re-aimed each frame), let go, and wait until it sits with the
// input open again, or went back to the book.
#include <glm/vec2.hpp>
#include <memory>

#include "content/moves/DressingMoves.h"
#include "content/moves/Gesture.h"

class DogClothPiece;

namespace engine {
class Node;
}

namespace moves {

constexpr int DogDragFrames = 20;     // finger frames from the piece to its target
constexpr int DogFollowFrames = 30;   // then over the target, re-aimed each frame
constexpr double DogHoldTimeout = 3;  // game seconds to wait for the hand to hold a piece

Gesture TapDogNode(const engine::Node& node);
Gesture PressAndHold(DogClothPiece& piece, FingerAt finger, double within = DogHoldTimeout);
// Onto the target, then let go; `releasedAt`, when given, takes the unscaled time of the release.
Gesture DragOntoDog(DogClothPiece& piece, FingerAt finger, std::shared_ptr<double> releasedAt = nullptr);
Gesture WearDogPiece(DogClothPiece& piece);  // times out when the hand never holds it

}  // namespace moves
