/*
 * Turns a held pointer into a direction and moves the knob to match. A press sets held and, in
 * floating mode, stores the background's home before moving it; drags pass through Follow, and
 * both pointer up and disabling end in Release.
 */
#include "engine/ui/controls/Joystick.h"

#include <algorithm>
#include <glm/geometric.hpp>

#include "engine/ui/RectTransform.h"

namespace engine {

float Joystick::Magnitude() const { return glm::length(direction); }

void Joystick::SetDeadZone(float v) { deadZone = std::clamp(v, 0.0f, 1.0f); }

RectTransform* Joystick::Background() const {
    if (auto* b = background.Get()) return b;
    return GetRectTransform();
}

void Joystick::Follow(glm::vec2 screen) {
    RectTransform* bg = Background();
    glm::vec2 local;
    if (!bg->ScreenPointToLocalPoint(screen, local)) return;
    UIRect r = bg->Rect();
    glm::vec2 radius = r.Size() * 0.5f;
    if (radius.x <= 0 || radius.y <= 0) return;
    glm::vec2 input = (local - r.Center()) / radius;
    float length = glm::length(input);
    // Keeps the angle but limits the length: (3, 4) has length 5 and becomes (0.6, 0.8).
    if (length > 1) input /= length;
    // Tests the length before limiting. Outside the dead zone the input is not rescaled, so it
    // starts just above the dead zone's size, not at zero.
    if (length <= deadZone) input = glm::vec2(0);
    direction = input;
    if (auto* k = knob.Get()) k->SetAnchoredPosition(input * radius * handleRange);
}

void Joystick::Release() {
    // Checks held before clearing it: a release without a press, as on disabling, must not move
    // the background to a home that was not stored for it.
    if (held && mode == JoystickMode::Floating) Background()->SetAnchoredPosition(backgroundHome);
    held = false;
    direction = glm::vec2(0);
    if (auto* k = knob.Get()) k->SetAnchoredPosition(glm::vec2(0));
}

void Joystick::OnPointerDown(PointerEventData& data) {
    RectTransform* bg = Background();
    if (mode == JoystickMode::Floating) {
        backgroundHome = bg->AnchoredPosition();
        glm::vec2 local;
        if (bg->ScreenPointToLocalPoint(data.position, local))
            bg->SetAnchoredPosition(backgroundHome + (local - bg->Rect().Center()));
    }
    held = true;
    // Runs after the floating move, so the offset is measured from the background's new place.
    Follow(data.position);
}

void Joystick::OnPointerDrag(PointerEventData& data) {
    if (held) Follow(data.position);
}

void Joystick::OnPointerUp(PointerEventData&) { Release(); }

void Joystick::OnDisable() { Release(); }

}  // namespace engine
