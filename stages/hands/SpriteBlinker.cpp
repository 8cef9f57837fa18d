/*
 * Keeps an endless alpha yoyo running on a sprite while enabled, with the tween in one handle so
 * that a restart or a disable can kill it. Without a sprite, starting and stopping do nothing.
 */
#include "stages/hands/SpriteBlinker.h"

#include "engine/core/Node.h"
#include "engine/tween/TweenManager.h"
#include "framework/config/GameConfig.h"

using engine::Tween;

namespace {
constexpr float StopFadeSeconds = 0.1f;
}

void SpriteBlinker::Awake() {
    if (!_sprite) _sprite = GetNode()->GetComponent<engine::SpriteRenderer>();
}

void SpriteBlinker::OnEnable() { StartToBlink(); }

void SpriteBlinker::OnDisable() {
    blink.Kill();
    blink = {};
}

void SpriteBlinker::StartToBlink() {
    if (!_sprite) return;
    blink.Kill();
    DefaultTweenFloat settings;
    if (auto* config = TulvoSDK::GameConfig::Instance()) settings = config->Tweens.BlinkTween;
    blink = Tween::FadeTo(_sprite, settings.Strength, settings.Duration)
                .SetEase(settings.Ease)
                .SetLoops(-1, engine::LoopType::Yoyo);
}

void SpriteBlinker::StopBlink() {
    if (!_sprite) return;
    blink = {};
    // Ends the blink through its target. It has to come before the fade below, or it would take
    // that fade away too.
    engine::TweenManager::KillTarget(_sprite.Get());
    Tween::FadeTo(_sprite, 1.0f, StopFadeSeconds);
}

bool SpriteBlinker::IsBlinking() const { return blink.IsActive(); }
