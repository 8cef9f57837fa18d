#pragma once
// Sends the pointer to the behaviours of the node whose collider is hit first, once per frame.
// A press that the UI blocks (PointerRouting::UiBlocks) reaches no collider. While the pointer is held,
// the pressed node gets OnPointerDrag every frame (with the movement since the last frame, possibly zero);
// on release it gets OnPointerUp, and OnPointerClick too when the release is over the same collider.
// A node whose collider is switched off during the press (a common "taken" reaction) still gets the drags and
// the release, but no click; a destroyed node ends the press silently.
// Enter and exit follow the collider under the pointer; while a press is held, only the pressed node
// takes enter and exit.
//
// The engine hook reads engine::Input and casts rays from engine::Camera::Main(); tests may call
// Process with their own samples and ray source instead.
#include <functional>
#include <glm/vec2.hpp>
#include <optional>

#include "engine/core/Handle.h"
#include "engine/core/common/Ray.h"

namespace engine {

class Collider;
class Node;

class WorldPointer final {
public:
    struct Sample {
        glm::vec2 position{0};  // screen pixels, origin bottom-left
        bool down = false;      // went down this frame
        bool up = false;        // went up this frame
        bool held = false;      // is down now
        bool present = true;    // false: no pointer known (a touch screen between touches)
    };
    using RaySource = std::function<std::optional<Ray>(glm::vec2 screen)>;  // empty: no camera

    // Settings
    static inline uint32_t layerMask = 0xFFFFFFFFu;  // which layers the pointer can hit
    static void SetRaySource(RaySource source);      // null: the main camera

    // Per frame
    static void Process(const Sample& sample);  // the engine hook calls this with Input's state

    // Queries
    static Node* PressedNode();  // null when nothing is held
    static Node* HoveredNode();

private:
    friend class Physics;   // installs and resets it with the colliders
    static void Install();  // adds the frame hook once
    static void Reset();
    static void ProcessFromInput();  // the frame hook: reads engine::Input and calls Process
};

}  // namespace engine
