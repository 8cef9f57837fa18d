#pragma once
// What a pointer callback is told: where the pointer is, where it went down, and how far it moved since the last call.
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

namespace engine {

struct PointerEventData {
    glm::vec2 position{0};       // screen pixels, origin bottom-left, y up
    glm::vec2 pressPosition{0};  // where the pointer went down
    glm::vec2 delta{0};          // movement since the previous event
    glm::vec3 worldPoint{0};     // the hit point on the collider or UI rect, when there was one
    int pointerId = 0;
    bool used = false;  // a handler may mark it used
};

}  // namespace engine
