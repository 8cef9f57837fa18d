#pragma once
// Routes the pointer to the UI, once a frame, before the world sees it. The topmost raycast target
// under the pointer wins: higher canvas sort order first, then later in the tree (drawn later, so on
// top). Graphics under a canvas group with BlocksRaycasts off, outside their masks, or in a canvas with
// raycasts off are skipped, so the pointer reaches whatever lies below them.
//
// A press goes to the behaviours of the nearest node at or above the hit graphic that holds a control
// (UIBehaviour), else to the hit graphic's node; controls under a non-interactable canvas group still
// see press and release but take no action. Once the pointer has moved DragThreshold pixels from the
// press, drags go to the nearest control at or above the hit that handles drags (else to the pressed
// node); when that is another node (a scroll view around a button), the pressed node gets its release
// at once and no click. A release over the node that was pressed is a click. Enter and exit follow the
// pressed node while the pointer is held. Destroyed or deactivated targets are dropped mid-gesture.
//
// The world (engine/physics) asks PointerRouting::UiBlocks, which this sets: a point over a raycast
// target is the UI's, unless every target there has BlocksWorld off.
#include <glm/vec2.hpp>
#include <vector>

namespace engine {

class Graphic;
class Node;

class EventSystem final {
public:
    struct Sample {
        glm::vec2 position{0};  // screen pixels, origin bottom-left
        bool down = false;      // went down this frame
        bool up = false;        // went up this frame
        bool held = false;      // is down now
    };

    // Settings
    static inline float dragThreshold = 10;  // screen pixels
    static bool Enabled() { return enabled; }
    static void SetEnabled(bool value);  // off: nothing is routed and nothing blocks the world

    // Per frame
    static void Process(const Sample& sample);  // the engine hook calls this with Input's state

    // Queries
    static std::vector<Graphic*> RaycastAll(glm::vec2 screen);  // topmost first
    static Graphic* Raycast(glm::vec2 screen);                  // the topmost, or null
    static bool IsPointerOverUI(glm::vec2 screen) { return Raycast(screen) != nullptr; }
    static bool BlocksWorld(glm::vec2 screen);  // a target there hides the world's colliders
    static bool PressStartedOnUI();             // the current (or last) press went to the UI
    static Node* PressedNode();                 // null when nothing is held
    static Node* DraggedNode();                 // null until a drag started
    static Node* PressTargetFor(Graphic* hit);  // where a press on this graphic goes

private:
    friend class Canvas;             // the first canvas installs the event system
    static void Install();           // adds the frame hook and the world's hit test once
    static void Reset();             // forgets the gesture in progress
    static void ProcessFromInput();  // the frame hook: reads engine::Input and calls Process

    static inline bool enabled = true;
};

}  // namespace engine
