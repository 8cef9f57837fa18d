#pragma once
// An axis-aligned rectangle: x, y is the bottom-left corner (y up), then width and height.
#include <glm/vec2.hpp>

namespace engine {

struct UIRect {
    float x = 0;
    float y = 0;
    float width = 0;
    float height = 0;

    glm::vec2 Min() const { return {x, y}; }
    glm::vec2 Max() const { return {x + width, y + height}; }
    glm::vec2 Size() const { return {width, height}; }
    glm::vec2 Center() const { return {x + width * 0.5f, y + height * 0.5f}; }
    bool Contains(glm::vec2 p) const { return p.x >= x && p.y >= y && p.x <= x + width && p.y <= y + height; }
    friend bool operator==(const UIRect&, const UIRect&) = default;
};

}  // namespace engine
