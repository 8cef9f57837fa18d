#pragma once
// A selectable whose value is set along a track with a handle (the slider, the scroll bar): the value,
// its change event, the direction it grows in and the handle. The control decides the value's range
// (ClampValue) and how the handle and any fill show it (UpdateVisuals).
#include <optional>

#include "engine/core/Event.h"
#include "engine/core/Handle.h"
#include "engine/ui/controls/Selectable.h"

namespace engine {

enum class TrackDirection { LeftToRight, RightToLeft, BottomToTop, TopToBottom };

class ValueTrack : public Selectable {
public:
    // Value
    float Value() const { return value; }
    void SetValue(float v);  // clamped by the control; raises OnValueChanged on change
    void SetValueWithoutNotify(float v);
    Event<float> OnValueChanged;
    TrackDirection Direction() const { return direction; }
    void SetDirection(TrackDirection v);

    // Wiring
    RectTransform* HandleRect() const { return handleRect.Get(); }
    void SetHandleRect(RectTransform* rect);

    bool HandlesDrag() const override { return true; }

protected:
    void Apply(float v, bool notify);
    virtual float ClampValue(float v) const = 0;
    virtual void UpdateVisuals() = 0;

    int Axis() const;       // 0: x, 1: y
    bool Reversed() const;  // the value grows right to left or top to bottom
    // Where a screen point lies along the track, 0 at the value's start and 1 at its end, not clamped;
    // nothing when the point cannot be mapped into the track or the track has no length.
    std::optional<float> TrackFraction(const RectTransform* track, glm::vec2 screen) const;

    float value = 0;
    TrackDirection direction = TrackDirection::LeftToRight;
    Handle<RectTransform> handleRect;
};

}  // namespace engine
