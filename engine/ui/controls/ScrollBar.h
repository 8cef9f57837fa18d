#pragma once
// A scroll position 0..1 with a handle whose length is Size (0..1 of the track). Dragging the handle
// moves it with the pointer; a press on the track off the handle jumps the handle's centre there. With
// NumberOfSteps above 1 the value snaps to that many evenly spaced stops. The handle's parent is the
// track (the sliding area).
#include "engine/ui/controls/ValueTrack.h"

namespace engine {

using ScrollBarDirection = TrackDirection;

class ScrollBar : public ValueTrack {
public:
    float Size() const { return size; }
    void SetSize(float v);
    int NumberOfSteps() const { return numberOfSteps; }
    void SetNumberOfSteps(int v);

    void OnPointerDown(PointerEventData& data) override;
    void OnPointerDrag(PointerEventData& data) override;

protected:
    float ClampValue(float v) const override;  // 0..1, snapped to the steps
    void UpdateVisuals() override;

private:
    RectTransform* TrackRect() const;
    float AxisFraction(glm::vec2 screen) const;  // 0 where the pointer cannot be placed on the track

    float size = 0.2f;
    int numberOfSteps = 0;
    float grabOffset = 0;  // fraction of the track between the pointer and the handle's start
};

}  // namespace engine
