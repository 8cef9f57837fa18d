/*
 * Keeps a 0..1 scroll position, shows it through the handle's anchors and turns presses and drags
 * back into a position. Value changes go through Apply, which clamps, stores, redraws and only
 * then raises the event; changes of size, direction or handle just redraw. Drawing and input share
 * one mapping: the handle starts at value * (1 - size) along the track, and the pointer methods
 * invert it, so both sides must change together.
 */
#include "engine/ui/ScrollBar.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Node.h"
#include "engine/ui/RectTransform.h"

namespace engine {

namespace {

int AxisOf(ScrollBarDirection d) {
    return (d == ScrollBarDirection::LeftToRight || d == ScrollBarDirection::RightToLeft) ? 0 : 1;
}
// Local y grows upwards, so top to bottom runs against its axis just as right to left does.
bool Reversed(ScrollBarDirection d) {
    return d == ScrollBarDirection::RightToLeft || d == ScrollBarDirection::TopToBottom;
}

}  // namespace

// ---- Value ----

float ScrollBar::ClampValue(float v) const {
    v = std::clamp(v, 0.0f, 1.0f);
    if (numberOfSteps > 1) {
        float steps = static_cast<float>(numberOfSteps - 1);
        // Five steps have 4 gaps between them: 0.6 becomes round(2.4) / 4 = 0.5. With one step or
        // none the value stays continuous, which also avoids a division by zero.
        v = std::round(v * steps) / steps;
    }
    return v;
}

void ScrollBar::SetValue(float v) { Apply(v, true); }

void ScrollBar::SetValueWithoutNotify(float v) { Apply(v, false); }

void ScrollBar::Apply(float v, bool notify) {
    v = ClampValue(v);
    // Compared after snapping, so a move that lands on the same stop raises nothing.
    bool changed = v != value;
    value = v;
    UpdateVisuals();
    if (changed && notify) OnValueChanged.Raise(value);
}

void ScrollBar::SetSize(float v) {
    size = std::clamp(v, 0.0f, 1.0f);
    UpdateVisuals();
}

void ScrollBar::SetNumberOfSteps(int v) {
    numberOfSteps = std::max(0, v);
    Apply(value, true);
}

void ScrollBar::SetDirection(ScrollBarDirection v) {
    direction = v;
    UpdateVisuals();
}

void ScrollBar::SetHandleRect(RectTransform* rect) {
    handleRect = rect;
    UpdateVisuals();
}

// ---- Visuals ----

void ScrollBar::UpdateVisuals() {
    auto* handle = handleRect.Get();
    if (!handle) return;
    int axis = AxisOf(direction);
    float start = value * (1 - size);
    glm::vec2 lo{0, 0}, hi{1, 1};
    if (Reversed(direction)) {
        // Value 0.25 with size 0.2 gives start 0.2, so the reversed handle spans 0.6 to 0.8.
        lo[axis] = 1 - start - size;
        hi[axis] = 1 - start;
    } else {
        lo[axis] = start;
        hi[axis] = start + size;
    }
    handle->SetAnchors(lo, hi);
}

RectTransform* ScrollBar::TrackRect() const {
    if (auto* handle = handleRect.Get())
        if (auto* parent = handle->ParentRect()) return parent;
    return GetRectTransform();
}

float ScrollBar::AxisFraction(glm::vec2 screen) const {
    RectTransform* track = TrackRect();
    glm::vec2 local;
    if (!track || !track->ScreenPointToLocalPoint(screen, local)) return 0;
    UIRect r = track->Rect();
    int axis = AxisOf(direction);
    float length = axis == 0 ? r.width : r.height;
    if (length <= 0) return 0;
    // Not clamped: a pointer past the track's end gives a fraction outside 0..1, and ClampValue
    // limits the resulting value.
    float t = (axis == 0 ? local.x - r.x : local.y - r.y) / length;
    return Reversed(direction) ? 1 - t : t;
}

// ---- Pointer ----

void ScrollBar::OnPointerDown(PointerEventData& data) {
    Selectable::OnPointerDown(data);
    if (!IsInteractable()) return;
    float at = AxisFraction(data.position);
    float start = value * (1 - size);
    if (at >= start && at <= start + size) {
        grabOffset = at - start;  // keeps the handle under the finger where it was grabbed
        return;
    }
    grabOffset = size * 0.5f;
    // A press at 0.8 with size 0.2 gives (0.8 - 0.1) / 0.8 = 0.875, which puts the handle at 0.7
    // to 0.9. A full-length handle has no travel to divide by.
    if (size < 1) SetValue((at - grabOffset) / (1 - size));
}

void ScrollBar::OnPointerDrag(PointerEventData& data) {
    if (!IsInteractable() || size >= 1) return;
    float at = AxisFraction(data.position);
    SetValue((at - grabOffset) / (1 - size));
}

}  // namespace engine
