/*
 * Maps a value in a range to a fraction from 0 to 1 and back. A press or drag becomes a fraction
 * of the track, then a value, which the base class clamps through ClampValue and shows through
 * UpdateVisuals before raising the change event. Changing the range or the whole-number setting
 * sends the current value down the same path.
 */
#include "engine/ui/controls/Slider.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Node.h"
#include "engine/ui/RectTransform.h"

namespace engine {

// ---- Value ----

float Slider::ClampValue(float v) const {
    // std::clamp needs ordered bounds, and the minimum may be set above the maximum.
    float lo = std::min(minValue, maxValue), hi = std::max(minValue, maxValue);
    v = std::clamp(v, lo, hi);
    if (wholeNumbers) v = std::round(v);
    return v;
}

float Slider::NormalizedValue() const {
    if (maxValue == minValue) return 0;
    return std::clamp((value - minValue) / (maxValue - minValue), 0.0f, 1.0f);
}

void Slider::SetNormalizedValue(float v) { SetValue(minValue + (maxValue - minValue) * std::clamp(v, 0.0f, 1.0f)); }

void Slider::SetMinValue(float v) {
    minValue = v;
    Apply(value, true);
}

void Slider::SetMaxValue(float v) {
    maxValue = v;
    Apply(value, true);
}

void Slider::SetWholeNumbers(bool v) {
    wholeNumbers = v;
    Apply(value, true);
}

void Slider::SetFillRect(RectTransform* rect) {
    fillRect = rect;
    UpdateVisuals();
}

// ---- Visuals ----

void Slider::UpdateVisuals() {
    int axis = Axis();
    float t = NormalizedValue();
    if (auto* fill = fillRect.Get()) {
        glm::vec2 lo{0, 0}, hi{1, 1};
        // At a quarter of the range the fill covers 0 to 0.25 of the axis, or 0.75 to 1 when
        // reversed.
        if (Reversed())
            lo[axis] = 1 - t;
        else
            hi[axis] = t;
        fill->SetAnchors(lo, hi);
    }
    if (auto* handle = handleRect.Get()) {
        glm::vec2 lo{0, 0}, hi{1, 1};
        float at = Reversed() ? 1 - t : t;
        lo[axis] = at;
        hi[axis] = at;
        handle->SetAnchors(lo, hi);
    }
}

RectTransform* Slider::TrackRect() const {
    if (auto* handle = handleRect.Get())
        if (auto* parent = handle->ParentRect()) return parent;
    if (auto* fill = fillRect.Get())
        if (auto* parent = fill->ParentRect()) return parent;
    return GetRectTransform();
}

// ---- Pointer ----

void Slider::SetFromPointer(glm::vec2 screen) {
    // TrackFraction already allows for a reversed direction, so the fraction converts straight to
    // a value; clamping pins a drag past either end.
    if (auto t = TrackFraction(TrackRect(), screen)) SetNormalizedValue(std::clamp(*t, 0.0f, 1.0f));
}

void Slider::OnPointerDown(PointerEventData& data) {
    Selectable::OnPointerDown(data);
    if (IsInteractable()) SetFromPointer(data.position);
}

void Slider::OnPointerDrag(PointerEventData& data) {
    if (IsInteractable()) SetFromPointer(data.position);
}

}  // namespace engine
