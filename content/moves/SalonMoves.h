#pragma once
// The player's moves in the makeup stage and the nail salon: rub a tool on the face, carry a loaded brush
// to it, swipe the makeup book, work a soap or a file over the customer's hand, bring a design onto its
// finger. A held tool floats HandDraggableObject::FingerOffsetPixels above the finger, so the finger
// goes that far below where the tool must be. Each holding step lets go when its tool is gone.
#include <glm/vec2.hpp>

#include "content/moves/Gesture.h"

class HandDraggableObject;
class MakeupBrushObject;
class MakeupDraggableObject;
class NailPiece;
class NailSalonTool;

namespace engine {
class Node;
}

namespace moves {

constexpr double ToolHoldWithin = 30;  // unscaled seconds a held tool may take before its gesture times out
constexpr glm::vec2 MakeupSwipeStart{540, 700};
constexpr double StrokeHold = 0.05;  // unscaled seconds a swipe holds its end before letting go

glm::vec2 UnderTool(const engine::Node& target);  // the finger's place for a carried tool to sit over `target`

// Makeup: press on the tool, hold it over the face while the hand carries it, let go once it shakes.
Gesture RubOnFace(HandDraggableObject& tool, engine::Node& face);
// Makeup: press on the piece (a lens, an eyelash), over the face while it is carried, let go once it sits.
Gesture PlaceOnFace(MakeupDraggableObject& piece, engine::Node& face);
// Makeup: press under the brush the hand holds, over the face while it drags, let go once it stops.
Gesture CarryBrush(MakeupBrushObject& brush, engine::Node& face);
// Makeup: press on a brush in its tray (a lipstick), hold until the hand has it, then as CarryBrush.
Gesture ApplyBrush(MakeupBrushObject& brush, engine::Node& face);
Gesture SwipeMakeupBook(float dx);  // press, one move of dx, release once held StrokeHold

// Nails: press on the tool, hold it over the hand while it drags, let go once it has done its work.
Gesture UseNailTool(NailSalonTool& tool, engine::Node& hand);
// Nails: press on the design, over its finger while it drags, let go once it sits.
Gesture PlaceNailDesign(NailPiece& piece);

}  // namespace moves
