#pragma once
// The revive offer: a countdown of Menus.TimeToAllowRevive seconds (scaled game time) shown rounded up;
// Revive continues the level, "no thanks" or the countdown's end fails it without a continue.
#include "engine/core/Handle.h"
#include "engine/tween/Tween.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/graphics/Text.h"
#include "framework/buttons/ExtendedButton.h"
#include "framework/screens/ScreenBase.h"

class Screen_Revive final : public TulvoSDK::ScreenBase {
public:
    static constexpr const char* LevelPrefix = "关卡 ";

    // Scene wiring
    engine::Handle<engine::Text> _levelNumber;
    engine::Handle<engine::Text> _reviveTime;
    engine::Handle<engine::Image> _rVCircle;  // not used by code
    engine::Handle<TulvoSDK::ExtendedButton> _reviveBtn;
    engine::Handle<TulvoSDK::ExtendedButton> _noThanksBtn;

    // State
    engine::Tween _circleTween;        // the running countdown
    float _currentReviveDuration = 0;  // seconds left

    // Button handlers
    void Revive();
    void OnNoThanks() { GameOver(); }
    void GameOver();  // once per opening

protected:
    void OnEnable() override;
    void OnDisable() override;  // the countdown stops with the screen

private:
    void ShowTimeLeft();
    bool decided = false;  // Revive or GameOver has run for this opening
};
