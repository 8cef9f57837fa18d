#pragma once
// How a pointer press is routed: the UI answers first; only when it has no raycast target under the
// pointer does the press reach the world's colliders. The UI module sets the hit test.
#include <functional>
#include <glm/vec2.hpp>

namespace engine {

class Node;

struct PointerRouting {
    static inline std::function<bool(glm::vec2 screen)>
        uiBlocksPointer;  // true: a UI raycast target is under the point
    static bool UiBlocks(glm::vec2 screen) { return uiBlocksPointer && uiBlocksPointer(screen); }
};

}  // namespace engine
