#pragma once
// The scripted player's finger: presses, moves and releases through the input layer, and where on the
// screen a node is touched. Every move in this folder is made of these.
#include <glm/vec2.hpp>

namespace engine {
class Node;
}

namespace moves {

void Press(glm::vec2 at);  // moves there first, as a finger lands where it touches
void MoveTo(glm::vec2 at);
void Release();                                // where the pointer is
void ReleaseAt(glm::vec2 at);                  // where a move injected this frame put the finger
glm::vec2 ScreenOf(const engine::Node& node);  // its collider's centre (else its position) through the main camera
glm::vec2 PositionOnScreen(const engine::Node& node);  // its position through the main camera
glm::vec2 TouchPointOf(const engine::Node& node);      // a UI node's rectangle centre, else PositionOnScreen
glm::vec2 ScreenCentre();
glm::vec2 DesignCentre();  // the centre of the screen the layouts are designed for

}  // namespace moves
