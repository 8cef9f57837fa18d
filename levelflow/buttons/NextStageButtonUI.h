#pragma once
// The screen-space next button: shows on LevelManager::OnStageReadyToPass and tells every stage object
// through OnNextStageButton. Interactable exactly while input is not locked; one press per readiness,
// so a second press never reaches the stage that becomes current after the first.
#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Handle.h"
#include "framework/buttons/ExtendedButton.h"

class NextStageButtonUI : public engine::Behaviour {
public:
    static inline engine::Event<> OnNextStageButton;  // the player pressed the screen-space next button

    // Scene wiring
    engine::Handle<TulvoSDK::ExtendedButton> _button;

    // Commands
    void OnButton();  // raises OnNextStageButton once per readiness

    // Queries
    bool IsPressed() const { return pressed; }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void OnStageReadyToPass();
    void OnInputStateChanged(bool locked);

    bool pressed = false;
    engine::Subscription readyToPass;
    engine::Subscription inputStateChanged;
};
