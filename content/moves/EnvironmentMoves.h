#pragma once
// The player's moves in an environment: tap a prop, a zone or a button where a finger lands on it (its
// UI rectangle, else its position), drag one to a screen point (a knob, a slider, a joystick held over
// a spot), swipe across the screen, or tap the screen's centre. Each releases where it ends.
#include <glm/vec2.hpp>

#include "content/moves/Gesture.h"

namespace engine {
class Node;
}

namespace moves {

enum class SwipeDirection { Left, Right, Up, Down };
const char* NameOf(SwipeDirection direction);  // "left", "right", "up", "down"

constexpr int PropDragFrames = 12;
constexpr int SwipeFrames = 8;
constexpr float KnobSlide = 160;  // pixels a knob is slid either way
constexpr int KnobFrames = 20;

Gesture TapPoint(glm::vec2 at);  // press, release there the next frame
Gesture TapProp(const engine::Node& node);
Gesture TapCentre();  // of the design screen
// Presses on `from`, moves to `to` over `frames` frames, keeps holding there `holdFrames` more frames,
// then releases there.
Gesture DragPoint(glm::vec2 from, glm::vec2 to, int frames = PropDragFrames, int holdFrames = 0);
Gesture DragProp(const engine::Node& node, glm::vec2 to, int frames = PropDragFrames, int holdFrames = 0);
Gesture SwipeScreen(SwipeDirection direction, int frames = SwipeFrames);  // a third of its width, through its centre
Gesture SlideKnob(const engine::Node& knob, float dx, int frames = KnobFrames);  // sideways from where it is
// From the joystick's centre to the right of its rim over `frames`, held there `holdFrames` more.
Gesture LeanJoystick(const engine::Node& stick, int frames, int holdFrames);

}  // namespace moves
