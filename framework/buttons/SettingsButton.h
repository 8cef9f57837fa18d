#pragma once
// The in-scene button that opens the settings screen; also asks the red-packet entry to show when the
// shell's red-packet switch is on.
#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "framework/buttons/ExtendedButton.h"

class SettingsButton final : public engine::Behaviour {
public:
    engine::Handle<TulvoSDK::ExtendedButton> _selfButton;

    void OnButton();  // opens "Screen_Settings"

protected:
    void OnEnable() override;
};
