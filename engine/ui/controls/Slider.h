#pragma once
// A value between MinValue and MaxValue, set by pressing or dragging along the slider. The fill
// rectangle stretches from the start to the value, the handle sits at the value; positions are read
// in the handle's parent rectangle (else the fill's parent, else the slider's own).
#include "engine/ui/controls/ValueTrack.h"

namespace engine {

using SliderDirection = TrackDirection;

class Slider : public ValueTrack {
public:
    float NormalizedValue() const;  // 0..1
    void SetNormalizedValue(float v);

    // Range
    float MinValue() const { return minValue; }
    void SetMinValue(float v);
    float MaxValue() const { return maxValue; }
    void SetMaxValue(float v);
    bool WholeNumbers() const { return wholeNumbers; }
    void SetWholeNumbers(bool v);

    // Wiring
    RectTransform* FillRect() const { return fillRect.Get(); }
    void SetFillRect(RectTransform* rect);

    void OnPointerDown(PointerEventData& data) override;
    void OnPointerDrag(PointerEventData& data) override;

protected:
    float ClampValue(float v) const override;  // into the range, rounded with WholeNumbers
    void UpdateVisuals() override;

private:
    void SetFromPointer(glm::vec2 screen);
    RectTransform* TrackRect() const;

    float minValue = 0;
    float maxValue = 1;
    bool wholeNumbers = false;
    Handle<RectTransform> fillRect;
};

}  // namespace engine
