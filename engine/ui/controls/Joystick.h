#pragma once
// A virtual joystick: while pressed, Direction is the pointer's offset from the background's centre over
// its radius (half its size on each axis): each axis in -1..1, length at most 1, zero inside DeadZone
// and after release. The knob shows it, travelling up to HandleRange times the radius. Floating moves
// the background under the press and back home on release.
#include <glm/vec2.hpp>

#include "engine/core/Handle.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/controls/UIBehaviour.h"

namespace engine {

enum class JoystickMode { Fixed, Floating };

class Joystick : public UIBehaviour {
public:
    // Reading
    glm::vec2 Direction() const { return direction; }
    float Magnitude() const;
    float Horizontal() const { return direction.x; }
    float Vertical() const { return direction.y; }
    bool IsHeld() const { return held; }

    // Settings
    JoystickMode Mode() const { return mode; }
    void SetMode(JoystickMode v) { mode = v; }
    float HandleRange() const { return handleRange; }
    void SetHandleRange(float v) { handleRange = v < 0 ? 0 : v; }
    float DeadZone() const { return deadZone; }  // 0..1 of the range
    void SetDeadZone(float v);

    // Wiring: the background ring (defaults to the joystick's own rectangle) and the knob inside it.
    RectTransform* Background() const;
    void SetBackground(RectTransform* rect) { background = rect; }
    RectTransform* Knob() const { return knob.Get(); }
    void SetKnob(RectTransform* rect) { knob = rect; }

    bool HandlesDrag() const override { return true; }
    void OnPointerDown(PointerEventData& data) override;
    void OnPointerDrag(PointerEventData& data) override;
    void OnPointerUp(PointerEventData& data) override;

protected:
    void OnDisable() override;  // released: the direction goes back to zero

private:
    void Follow(glm::vec2 screen);
    void Release();

    glm::vec2 direction{0};
    bool held = false;
    JoystickMode mode = JoystickMode::Fixed;
    float handleRange = 1;
    float deadZone = 0;
    Handle<RectTransform> background;
    Handle<RectTransform> knob;
    glm::vec2 backgroundHome{0};  // anchored position before a floating press moved it
};

}  // namespace engine
