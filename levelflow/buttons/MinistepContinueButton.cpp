/*
 * Holds the mini-step flow between a tap and the panel's exit. The tap raises OnMinistepPanelClose
 * and waits for OnAdClosed, which starts the star flight, and its arrival leads to
 * OnMinistepContinue after a delay. Where the ad layer or the star controller is absent, the chain
 * goes on without it.
 */
#include "levelflow/buttons/MinistepContinueButton.h"

#include "engine/core/Bind.h"
#include "engine/core/Node.h"
#include "engine/core/common/Log.h"
#include "engine/tween/Tween.h"
#include "framework/config/GameConfig.h"
#include "levelflow/buttons/StarController.h"
#include "levelflow/helpers/VrokStarter.h"
#include "levelflow/level/MiniStepManager.h"

using engine::Handle;

namespace {
int LevelReward() {
    auto* config = TulvoSDK::GameConfig::Instance();
    return config ? config->Game.LevelRewardAmount : 50;
}
}  // namespace

void MinistepContinueButton::OnEnable() {
    NextStageButton::OnEnable();
    if (auto* label = _rewardAmount.Get()) label->SetText(std::string(ShengliPrefix) + std::to_string(LevelReward()));
    ministepReady =
        MiniStepManager::OnMinistepReady.Subscribe(engine::Bind(this, &MinistepContinueButton::ButtonReady));
}

void MinistepContinueButton::OnDisable() {
    NextStageButton::OnDisable();
    ministepReady = {};
}

void MinistepContinueButton::OnMouseDownApproved() {
    NextStageButton::OnMouseDownApproved();
    // Subscribed before the raise below, because a listener may answer from inside it. OnDisable
    // leaves this subscription alone, so an answer still arrives if the tap has hidden the button.
    adClosed = VrokStarter::OnAdClosed.Subscribe(engine::Bind(this, &MinistepContinueButton::OnAdClosed));
    if (!OnMinistepPanelClose.HasListeners()) {
        // No ad layer to answer: go on as if its ad had closed, so the panel never stays up for ever.
        engine::Log::Warning("[MinistepContinueButton] no ad layer listens: continuing without it");
        OnAdClosed();
        return;
    }
    OnMinistepPanelClose.Raise();
}

void MinistepContinueButton::OnAdClosed() {
    // An active subscription marks a tap that waits for its answer. Emptying it makes a second
    // answer, or a call without a tap, do nothing, so one tap flies one reward.
    if (!adClosed.IsActive()) return;  // answered already
    adClosed = {};
    CloseButton();
    auto after = engine::Bind(this, &MinistepContinueButton::AfterMiniStars);
    if (auto* stars = StarController::Instance()) {
        stars->MoveStars(_spriteIcon.Get(), LevelReward(), after);
    } else {
        engine::Log::Error("[MinistepContinueButton] no star controller: the step goes on without its reward flight");
        after();
    }
}

void MinistepContinueButton::AfterMiniStars() {
    // The delayed call holds the node by handle and raises the event even if the node is gone by
    // then.
    Handle<engine::Node> node(GetNode());
    engine::Tween::DelayedCall(
        ContinueDelay,
        [node] {
            if (node) node->SetActive(false);
            OnMinistepContinue.Raise();
        },
        true);
}
