#pragma once
// A value between MinValue and MaxValue, set by pressing or dragging along the slider. The fill
// rectangle stretches from the start to the value, the handle sits at the value; positions are read
// in the handle's parent rectangle (else the fill's parent, else the slider's own).
#include "engine/core/Event.h"
#include "engine/core/Handle.h"
#include "engine/ui/Selectable.h"

namespace engine {

enum class SliderDirection { LeftToRight, RightToLeft, BottomToTop, TopToBottom };

class Slider : public Selectable {
public:
    // Value
    float Value() const { return value; }
    void SetValue(float v);  // clamped (and rounded with WholeNumbers); raises OnValueChanged on change
    void SetValueWithoutNotify(float v);
    float NormalizedValue() const;  // 0..1
    void SetNormalizedValue(float v);
    Event<float> OnValueChanged;

    // Range
    float MinValue() const { return minValue; }
    void SetMinValue(float v);
    float MaxValue() const { return maxValue; }
    void SetMaxValue(float v);
    bool WholeNumbers() const { return wholeNumbers; }
    void SetWholeNumbers(bool v);
    SliderDirection Direction() const { return direction; }
    void SetDirection(SliderDirection v);

    // Wiring
    RectTransform* FillRect() const { return fillRect.Get(); }
    void SetFillRect(RectTransform* rect);
    RectTransform* HandleRect() const { return handleRect.Get(); }
    void SetHandleRect(RectTransform* rect);

    bool HandlesDrag() const override { return true; }
    void OnPointerDown(PointerEventData& data) override;
    void OnPointerDrag(PointerEventData& data) override;

private:
    void Apply(float v, bool notify);
    void UpdateVisuals();
    void SetFromPointer(glm::vec2 screen);
    RectTransform* TrackRect() const;
    float ClampValue(float v) const;

    float minValue = 0;
    float maxValue = 1;
    float value = 0;
    bool wholeNumbers = false;
    SliderDirection direction = SliderDirection::LeftToRight;
    Handle<RectTransform> fillRect;
    Handle<RectTransform> handleRect;
};

}  // namespace engine
