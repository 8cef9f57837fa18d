#pragma once
// Where content sits inside a rectangle: text inside its label, children inside a layout group.
#include <glm/vec2.hpp>

namespace engine {

enum class TextAnchor {
    UpperLeft,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight,
};

// 0, 0.5 or 1 along each axis, from the bottom-left (x: left to right, y: bottom to top).
inline glm::vec2 AnchorFraction(TextAnchor anchor) {
    int index = static_cast<int>(anchor);
    float x = static_cast<float>(index % 3) * 0.5f;
    float y = 1.0f - static_cast<float>(index / 3) * 0.5f;
    return {x, y};
}

}  // namespace engine
