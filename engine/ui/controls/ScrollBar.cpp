/*
 * Supplies the scroll bar's part of a value track: how a value is limited, where the handle lies
 * and how the pointer maps to a value. The handle covers size of the track and travels over the
 * remaining 1 - size. A press fixes grabOffset, and later drags subtract it from the pointer's
 * fraction.
 */
#include "engine/ui/controls/ScrollBar.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Node.h"
#include "engine/ui/RectTransform.h"

namespace engine {

// ---- Value ----

float ScrollBar::ClampValue(float v) const {
    v = std::clamp(v, 0.0f, 1.0f);
    if (numberOfSteps > 1) {
        float steps = static_cast<float>(numberOfSteps - 1);
        v = std::round(v * steps) / steps;
    }
    return v;
}

void ScrollBar::SetSize(float v) {
    size = std::clamp(v, 0.0f, 1.0f);
    UpdateVisuals();
}

void ScrollBar::SetNumberOfSteps(int v) {
    numberOfSteps = std::max(0, v);
    // Applies the current value again so that it moves to the nearest new stop, with notification
    // on.
    Apply(value, true);
}

// ---- Visuals ----

void ScrollBar::UpdateVisuals() {
    auto* handle = handleRect.Get();
    if (!handle) return;
    int axis = Axis();
    float start = value * (1 - size);
    glm::vec2 lo{0, 0}, hi{1, 1};
    if (Reversed()) {
        lo[axis] = 1 - start - size;
        hi[axis] = 1 - start;
    } else {
        // Value 0.5 with size 0.2 gives start 0.4, so the handle spans 0.4 to 0.6.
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

float ScrollBar::AxisFraction(glm::vec2 screen) const { return TrackFraction(TrackRect(), screen).value_or(0); }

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
    // Half the handle's length, so a drag that follows this press keeps holding the handle by its
    // centre.
    grabOffset = size * 0.5f;
    if (size < 1) SetValue((at - grabOffset) / (1 - size));
}

void ScrollBar::OnPointerDrag(PointerEventData& data) {
    if (!IsInteractable() || size >= 1) return;
    float at = AxisFraction(data.position);
    // Worked out from the pointer's position, not added to the last value, so snapping to steps
    // builds up no drift.
    SetValue((at - grabOffset) / (1 - size));
}

}  // namespace engine
