#pragma once
// A scroll position 0..1 with a handle whose length is Size (0..1 of the track). Dragging the handle
// moves it with the pointer; a press on the track off the handle jumps the handle's centre there. With
// NumberOfSteps above 1 the value snaps to that many evenly spaced stops.
#include "engine/core/Event.h"
#include "engine/core/Handle.h"
#include "engine/ui/Selectable.h"

namespace engine {

enum class ScrollBarDirection { LeftToRight, RightToLeft, BottomToTop, TopToBottom };

class ScrollBar : public Selectable {
public:
    // Value
    float Value() const { return value; }
    void SetValue(float v);  // clamped and snapped; raises OnValueChanged on change
    void SetValueWithoutNotify(float v);
    Event<float> OnValueChanged;
    float Size() const { return size; }
    void SetSize(float v);
    int NumberOfSteps() const { return numberOfSteps; }
    void SetNumberOfSteps(int v);
    ScrollBarDirection Direction() const { return direction; }
    void SetDirection(ScrollBarDirection v);

    // Wiring: the handle's parent is the track (the sliding area).
    RectTransform* HandleRect() const { return handleRect.Get(); }
    void SetHandleRect(RectTransform* rect);

    bool HandlesDrag() const override { return true; }
    void OnPointerDown(PointerEventData& data) override;
    void OnPointerDrag(PointerEventData& data) override;

private:
    void Apply(float v, bool notify);
    void UpdateVisuals();
    RectTransform* TrackRect() const;
    float AxisFraction(glm::vec2 screen) const;  // 0..1 along the track in the value's direction
    float ClampValue(float v) const;

    float value = 0;
    float size = 0.2f;
    int numberOfSteps = 0;
    ScrollBarDirection direction = ScrollBarDirection::LeftToRight;
    Handle<RectTransform> handleRect;
    float grabOffset = 0;  // fraction of the track between the pointer and the handle's start
};

}  // namespace engine
