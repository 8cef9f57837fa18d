/*
 * Slides a panel between two local positions and reports its progress through static events. A
 * completed step shows the button, moves the panel in, and on arrival advances the flags and
 * schedules OnMinistepReady. The continue event raises OnMinistepScreenClosed at once and
 * OnMinistepPanelDisappeared when the panel is out. Both directions share one tween, so a new
 * slide first kills the previous one.
 */
#include "levelflow/level/MiniStepManager.h"

#include "engine/core/Bind.h"
#include "engine/core/common/Log.h"
#include "framework/managers/GameManagerBase.h"
#include "levelflow/buttons/MinistepContinueButton.h"
#include "levelflow/level/LevelManager.h"

using engine::Handle;
using engine::Tween;

void MiniStepManager::OnEnable() {
    if (_base && _baseInitialPos) _base->SetLocalPosition(_baseInitialPos->LocalPosition());
    continued =
        MinistepContinueButton::OnMinistepContinue.Subscribe(engine::Bind(this, &MiniStepManager::OnMinistepContinue));
    levelInit = LevelManager::OnLevelInit.Subscribe(engine::Bind(this, &MiniStepManager::ResetSteps));
    gameReset = TulvoSDK::GameManagerBase::OnGameReset.Subscribe(engine::Bind(this, &MiniStepManager::ResetSteps));
}

void MiniStepManager::OnDisable() {
    continued = {};
    levelInit = {};
    gameReset = {};
}

void MiniStepManager::ResetSteps() {
    _isSecondStage = false;
    _isThirdStage = false;
}

void MiniStepManager::OnStageCompleted() {
    if (_isThirdStage) return;
    engine::Log::Error("_ministepContinueButton设置显示");
    if (auto* button = _ministepContinueButton.Get()) button->GetNode()->SetActive(true);
    // The slide can outlast this object, so the callback holds a handle and checks it before
    // touching the flags.
    Handle<MiniStepManager> self(this);
    auto arrived = [self] {
        if (!self) return;
        // Tested before _isSecondStage is set, so the first arrival sets only that flag and the
        // second sets _isThirdStage.
        if (self->_isSecondStage) self->_isThirdStage = true;
        self->_isSecondStage = true;
        Tween::DelayedCall(
            ReadyDelay, [] { OnMinistepReady.Raise(); }, true);
    };
    if (!_base || !_baseTargetPos) {
        engine::Log::Warning("[MiniStepManager] no panel to show: the step's button opens without it");
        arrived();
        return;
    }
    slide.Kill();
    slide = Tween::LocalMoveTo(_base, _baseTargetPos->LocalPosition(), SlideSeconds)
                .SetEase(engine::Ease::OutSine)
                .OnComplete(arrived);
}

void MiniStepManager::OnMinistepContinue() {
    OnMinistepScreenClosed.Raise();
    // Without a panel the closing event still follows at once, so listeners waiting for it can go
    // on.
    if (!_base || !_baseInitialPos) {
        OnMinistepPanelDisappeared.Raise();
        return;
    }
    slide.Kill();
    slide = Tween::LocalMoveTo(_base, _baseInitialPos->LocalPosition(), SlideSeconds)
                .SetEase(engine::Ease::InBack)
                .OnComplete([] { OnMinistepPanelDisappeared.Raise(); });
}
