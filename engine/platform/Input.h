#pragma once
// One pointer (touch and mouse are the same pointer) and the keyboard.
// Events are injected (by the harness, or by the SDL feed in window mode) at any time; they take effect
// at the start of the next frame (EnginePhase::FrameStart, before other FrameStart hooks), and the
// "this frame" edges then stay readable for that whole frame. A press and a release injected between
// the same two frames are both seen in that frame (down and up both true, held false afterwards).
// Positions are screen pixels, origin bottom-left, y up (see Screen.h for the size).
#include <glm/vec2.hpp>
#include <vector>

#include "engine/platform/KeyCode.h"

namespace engine {

enum class PointerEventKind { Down, Move, Up };

struct PointerEvent {
    PointerEventKind kind;
    glm::vec2 position;
};

class Input final {
public:
    // Pointer, as of this frame
    static bool GetPointerDown();                             // pressed during the frame's events
    static bool GetPointerUp();                               // released during the frame's events
    static bool GetPointer();                                 // held after the frame's events
    static glm::vec2 PointerPosition();                       // last known position
    static glm::vec2 PointerPressPosition();                  // where the last press went down
    static const std::vector<PointerEvent>& PointerEvents();  // this frame's pointer events, in order

    // Keys, as of this frame
    static bool GetKeyDown(KeyCode key);
    static bool GetKey(KeyCode key);
    static bool GetKeyUp(KeyCode key);
    static bool AnyKeyDown();

    // Injection (any time between or inside frames; seen from the next frame on)
    static void InjectPointerDown(glm::vec2 position);
    static void InjectPointerMove(glm::vec2 position);
    static void InjectPointerUp(glm::vec2 position);
    static void InjectKeyDown(KeyCode key);
    static void InjectKeyUp(KeyCode key);

    static void BeginFrame();     // applies pending events; called from the FrameStart hook
    static void ResetForTests();  // nothing held, nothing pending
};

}  // namespace engine
