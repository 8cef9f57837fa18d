/*
 * Runs a timed choice between continuing and failing the level. OnEnable clears the decision,
 * binds the buttons and starts a tween whose updates refresh the time label. Revive and GameOver
 * share the decided flag, so the first one to run wins and the other returns at once.
 */
#include "framework/screens/Screen_Revive.h"

#include <cmath>
#include <cstdio>

#include "engine/core/Bind.h"
#include "framework/buttons/ScreenButtons.h"
#include "framework/config/GameConfig.h"
#include "framework/managers/GameManagerBase.h"
#include "framework/prefs/PlayerPrefManager.h"

using engine::Handle;

namespace {
// %g drops trailing zeros, so 10.0 becomes "10" while 7.5 stays "7.5". Only the opening text uses
// this; ShowTimeLeft writes whole seconds.
std::string DefaultNumber(float value) {
    char text[32];
    std::snprintf(text, sizeof text, "%g", static_cast<double>(value));
    return text;
}
}  // namespace

void Screen_Revive::OnEnable() {
    decided = false;
    Handle<Screen_Revive> self(this);
    ScreenButtons::Bind(_reviveBtn, engine::Bind(self, &Screen_Revive::Revive));
    ScreenButtons::Bind(_noThanksBtn, engine::Bind(self, &Screen_Revive::OnNoThanks));
    auto* config = TulvoSDK::GameConfig::Instance();
    _currentReviveDuration = config ? config->Menus.TimeToAllowRevive : 10.0f;
    if (auto* label = _reviveTime.Get()) label->SetText(DefaultNumber(_currentReviveDuration));
    _circleTween.Kill();
    // Start value and duration are the same number and the ease is linear, so the tweened value is
    // the seconds left: from 10, after 4 seconds, it is 6.
    _circleTween = engine::Tween::Float(_currentReviveDuration, 0, _currentReviveDuration,
                                        [self](float left) {
                                            if (!self) return;
                                            self->_currentReviveDuration = left;
                                            self->ShowTimeLeft();
                                        })
                       .SetEase(engine::Ease::Linear)
                       .OnComplete(engine::Bind(self, &Screen_Revive::GameOver));
    if (auto* label = _levelNumber.Get()) {
        auto* prefs = TulvoSDK::PlayerPrefManager::Instance();
        label->SetText(std::string(LevelPrefix) + std::to_string(prefs ? prefs->CurrentLevel() : 1));
    }
}

void Screen_Revive::OnDisable() { _circleTween.Kill(); }

// 9.2 seconds left shows 10, and 0 appears only once the time is fully used up.
void Screen_Revive::ShowTimeLeft() {
    if (auto* label = _reviveTime.Get())
        label->SetText(std::to_string(static_cast<int>(std::ceil(_currentReviveDuration))));
}

void Screen_Revive::Revive() {
    if (decided) return;
    decided = true;
    _circleTween.Kill();
    if (auto* game = TulvoSDK::GameManagerBase::Instance()) game->LevelContinue();
    Close();
}

void Screen_Revive::GameOver() {
    if (decided) return;  // the countdown's end and a late "no thanks" fail the level once
    decided = true;
    ResetButtonsState();
    _circleTween.Kill();
    if (auto* game = TulvoSDK::GameManagerBase::Instance()) game->GameOver(true);
    Close();
}
