#pragma once
// The HUD: the level label ("关卡 " and the level number), the invisible full-screen input button that
// feeds the input hub, and the surfing environment's virtual joystick with its hint.
#include "engine/core/Event.h"
#include "engine/core/Handle.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/controls/Joystick.h"
#include "engine/ui/graphics/Text.h"
#include "framework/buttons/ExtendedButton.h"
#include "framework/config/ConfigSections.h"
#include "framework/core/SceneSingleton.h"

namespace TulvoSDK {

class HUDManager final : public SceneSingleton<HUDManager> {
public:
    // Scene data
    engine::Handle<engine::Text> _levelText;
    engine::Handle<ExtendedButton> _inputButton;
    InputVariablesEditor _inputVars;  // not read
    engine::Handle<engine::Joystick> _joystick;
    engine::Handle<engine::Node> _joystickHint;
    engine::Handle<engine::Canvas> maincanvas;
    engine::Handle<engine::RectTransform> TestPos;  // read by the next-stage button

    // Label
    void UpdateCurrentLevelText();
    // Input button
    void OpenInput();
    void CloseInput();
    // Joystick
    void ActivateJoystick();
    void CloseJoystick();
    void CloseJoystickHint();
    engine::Joystick* Joystick() const { return _joystick.Get(); }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void OnReset();
    void OnLevelFinished();
    void OnLevelContinue();
    void SetLabelShown(bool shown);
    engine::Subscription reset, completed, failed, failedNoContinue, continued;
};

}  // namespace TulvoSDK
