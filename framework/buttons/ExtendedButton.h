#pragma once
// The button of every screen: scales in when shown, presses in and out, plays a tap haptic, forwards
// press and release, and is wired once by code (Setup) and wiped again when its screen closes (ResetState).
#include <functional>

#include "engine/tween/Tween.h"
#include "engine/ui/controls/Button.h"

namespace TulvoSDK {

class ExtendedButton : public engine::Button {
public:
    using PointerAction = std::function<void(engine::PointerEventData&)>;

    // Scene data
    bool HasScaleOnEnable = false;
    bool HasHaptic = true;
    bool IsScaling = true;

    // Wiring
    void Setup(std::function<void()> i_OnClick, PointerAction i_OnDownEvent = {}, PointerAction i_OnUpEvent = {});
    virtual void firstTimeSetup() { _oneTimeSetup = true; }
    virtual void ResetState();  // unwired and not interactable; Setup works again
    void SetInteractable(bool i_Value) override { engine::Button::SetInteractable(i_Value); }
    bool _IsSetup() const { return _isSetup; }
    void Set_IsSetup(bool value);
    bool OneTimeSetupDone() const { return _oneTimeSetup; }
    void Close();  // not interactable; scales to 0 over Tweens.DefaultDisppearTween, then hidden

    PointerAction OnDownEvent = [](engine::PointerEventData&) {};
    PointerAction OnUpEvent = [](engine::PointerEventData&) {};

    // Pointer (the button's own press handling first)
    void OnPointerDown(engine::PointerEventData& data) override;
    void OnPointerUp(engine::PointerEventData& data) override;

protected:
    void OnEnable() override;

private:
    engine::Tween _scaleTween;
    bool _oneTimeSetup = false;
    bool _isSetup = false;
};

}  // namespace TulvoSDK
