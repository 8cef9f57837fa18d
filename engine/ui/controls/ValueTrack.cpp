/*
 * Stores a track control's value and turns screen points into positions along the track. Every
 * setter refreshes the visuals, and a new value first passes through the control's ClampValue. A
 * derived class calls Apply again when its range changes.
 */
#include "engine/ui/controls/ValueTrack.h"

#include "engine/ui/RectTransform.h"

namespace engine {

void ValueTrack::SetValue(float v) { Apply(v, true); }

void ValueTrack::SetValueWithoutNotify(float v) { Apply(v, false); }

void ValueTrack::Apply(float v, bool notify) {
    v = ClampValue(v);
    bool changed = v != value;
    value = v;
    // Runs even for an unchanged value, since a new range moves the handle, and before the event,
    // so listeners see current visuals.
    UpdateVisuals();
    if (changed && notify) OnValueChanged.Raise(value);
}

void ValueTrack::SetDirection(TrackDirection v) {
    direction = v;
    UpdateVisuals();
}

void ValueTrack::SetHandleRect(RectTransform* rect) {
    handleRect = rect;
    UpdateVisuals();
}

int ValueTrack::Axis() const {
    return (direction == TrackDirection::LeftToRight || direction == TrackDirection::RightToLeft) ? 0 : 1;
}

bool ValueTrack::Reversed() const {
    return direction == TrackDirection::RightToLeft || direction == TrackDirection::TopToBottom;
}

std::optional<float> ValueTrack::TrackFraction(const RectTransform* track, glm::vec2 screen) const {
    glm::vec2 local;
    if (!track || !track->ScreenPointToLocalPoint(screen, local)) return std::nullopt;
    UIRect r = track->Rect();
    int axis = Axis();
    float length = axis == 0 ? r.width : r.height;
    if (length <= 0) return std::nullopt;
    // With r.x = -50 and a width of 200, local x 0 gives 50 / 200 = 0.25, or 0.75 when reversed.
    float t = (axis == 0 ? local.x - r.x : local.y - r.y) / length;
    return Reversed() ? 1 - t : t;
}

}  // namespace engine
