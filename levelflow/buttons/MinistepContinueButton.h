#pragma once
// The continue button of the mini-step panel: opens when the panel has arrived; its tap waits for the
// ad layer's answer, flies the level reward as stars and, 0.75 unscaled seconds after they arrive,
// lets the panel slide out. Usually a manual button that only its panel opens.
#include "engine/core/Event.h"
#include "levelflow/buttons/NextStageButton.h"

class MinistepContinueButton final : public NextStageButton {
public:
    static constexpr float ContinueDelay = 0.75f;  // unscaled seconds after the stars arrive

    // Events
    static inline engine::Event<>
        OnMinistepPanelClose;  // continue tapped; the ad layer answers with VrokStarter::OnAdClosed
    static inline engine::Event<> OnMinistepContinue;  // the stars have arrived: the panel may slide out

    // Commands
    void ActivateCollider() { ButtonReady(); }
    void OnAdClosed();      // closes, then flies Game.LevelRewardAmount stars from the icon
    void AfterMiniStars();  // hides the button and raises OnMinistepContinue, ContinueDelay later

protected:
    void OnEnable() override;  // the base's, then the reward text "奖励 : " + reward, whatever the flags
    void OnDisable() override;
    void OnMouseDownApproved() override;

private:
    engine::Subscription ministepReady;
    engine::Subscription adClosed;
};
