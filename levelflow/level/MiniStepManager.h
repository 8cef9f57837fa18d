#pragma once
// The mini-step panel of environments played in steps: after a step it slides in with a continue
// button, and slides out once the continue tap's stars have arrived. Shown at most twice per level;
// the count starts again at every level build and game reset, so a later level's steps are never lost.
// Slides take 0.4 s of game time; the button opens 0.35 unscaled seconds after the panel arrives.
#include "engine/core/Event.h"
#include "engine/core/Handle.h"
#include "engine/core/Node.h"
#include "engine/tween/Tween.h"
#include "framework/core/SceneSingleton.h"

class MinistepContinueButton;

class MiniStepManager final : public TulvoSDK::SceneSingleton<MiniStepManager> {
public:
    static constexpr float SlideSeconds = 0.4f;
    static constexpr float ReadyDelay = 0.35f;  // unscaled
    static constexpr int MaxPanelsPerLevel = 2;

    // Events
    static inline engine::Event<> OnMinistepReady;             // the panel has arrived: the button may open
    static inline engine::Event<> OnMinistepPanelDisappeared;  // the panel has slid out: the environment goes on
    static inline engine::Event<> OnMinistepScreenClosed;      // the panel starts to slide out

    // Scene wiring
    engine::Handle<engine::Node> _base;            // the panel
    engine::Handle<engine::Node> _baseInitialPos;  // its local position when hidden
    engine::Handle<engine::Node> _baseTargetPos;   // its local position when shown
    engine::Handle<MinistepContinueButton> _ministepContinueButton;

    // State
    bool _isSecondStage = false;  // the panel has appeared once in this level
    bool _isThirdStage = false;   // twice: further requests are ignored

    // Handlers: the environments' step events (a prom stage completed, the boy or James at the centre,
    // a ride completed) call OnStageCompleted; the continue button's event calls OnMinistepContinue.
    void OnStageCompleted();    // panel in
    void OnMinistepContinue();  // panel out
    void ResetSteps();          // both flags cleared

protected:
    void OnEnable() override;  // panel at its hidden place; listens to the continue button and the level's start
    void OnDisable() override;

private:
    engine::Tween slide;
    engine::Subscription continued;
    engine::Subscription levelInit;
    engine::Subscription gameReset;
};
