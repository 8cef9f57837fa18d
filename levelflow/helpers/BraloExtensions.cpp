/*
 * Collects helpers for showing and hiding objects, formatting numbers, mapping values and setting
 * one axis of a vector. The show and hide helpers share a pattern: return on null, stop the
 * target's running tweens, set a start state where needed, then tween with the configured duration
 * and ease. Those settings are read on every call, with built-in values when there is no config.
 */
#include "levelflow/helpers/BraloExtensions.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "engine/tween/Tween.h"
#include "engine/tween/TweenManager.h"
#include "framework/config/GameConfig.h"

using engine::Node;

namespace {

// The field is chosen by member pointer, so one function serves all three settings. The passed
// duration and ease count only without a config; other fields of the fallback keep their defaults.
DefaultTween SettingOr(const DefaultTween TweenVariablesEditor::*field, float duration, engine::Ease ease) {
    if (auto* config = TulvoSDK::GameConfig::Instance()) return config->Tweens.*field;
    DefaultTween fallback;
    fallback.Duration = duration;
    fallback.Ease = ease;
    return fallback;
}

DefaultTween Appear() { return SettingOr(&TweenVariablesEditor::DefaultAppearTween, 0.3f, engine::Ease::OutBack); }
DefaultTween Disappear() { return SettingOr(&TweenVariablesEditor::DefaultDisppearTween, 0.2f, engine::Ease::InBack); }
DefaultTween Fade() { return SettingOr(&TweenVariablesEditor::DefaultFadeTween, 0.25f, engine::Ease::Linear); }

// Trims "0.##" style decimals: at most `decimals` digits, trailing zeros and a bare point removed.
std::string Decimals(double value, int decimals) {
    double factor = std::pow(10.0, decimals);
    // Rounds to the nearest step despite the variable's name: 1.256 with 2 decimals becomes 125.6,
    // then 126, then 1.26.
    double truncated = std::floor(value * factor + 0.5) / factor;
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%.*f", decimals, truncated);
    std::string text = buffer;
    // Without this test a text with no point, such as "100", would lose its own zeros.
    if (text.find('.') != std::string::npos) {
        while (!text.empty() && text.back() == '0') text.pop_back();
        if (!text.empty() && text.back() == '.') text.pop_back();
    }
    return text;
}

std::string Grouped(int value) {
    // Widened before the sign is dropped, because the lowest int has no positive counterpart in
    // int.
    std::string digits = std::to_string(value < 0 ? -static_cast<long long>(value) : static_cast<long long>(value));
    std::string out;
    for (size_t i = 0; i < digits.size(); ++i) {
        // A comma goes in wherever a multiple of three digits remains: 1234567 gets one before the
        // 2 and one before the 5, giving 1,234,567.
        if (i > 0 && (digits.size() - i) % 3 == 0) out += ',';
        out += digits[i];
    }
    return value < 0 ? "-" + out : out;
}

// Changes one component of one of the node's vectors, keeping the other two.
template <class Get, class Set>
void SetAxis(engine::Node* node, int axis, float value, Get get, Set set) {
    // The node is used unchecked, so the axis setters below need a non-null node.
    glm::vec3 v = (node->*get)();
    v[axis] = value;
    (node->*set)(v);
}

}  // namespace

void BraloExtensions::ScaleUp(engine::Node* target, std::function<void()> callback) {
    if (!target) return;
    // Old tweens go first, or a running ScaleDown would pull the scale the other way.
    engine::TweenManager::KillTarget(target, false);
    target->SetActive(true);
    // Starts from zero every time, even if the node was already partly or fully scaled.
    target->SetLocalScale(glm::vec3(0));
    auto setting = Appear();
    engine::Tween::ScaleTo(engine::Handle<engine::Node>(target), 1.0f, setting.Duration)
        .SetEase(setting.Ease)
        .OnComplete([callback] {
            if (callback) callback();
        });
}

void BraloExtensions::ScaleDown(engine::Node* target, std::function<void()> callback) {
    if (!target) return;
    engine::TweenManager::KillTarget(target, false);
    auto setting = Disappear();
    // The completion handler holds a handle because the node may be destroyed before the tween
    // ends.
    engine::Handle<engine::Node> node(target);
    // Sets no start scale, so the node shrinks from whatever size it has now.
    engine::Tween::ScaleTo(node, 0.0f, setting.Duration)
        .SetEase(setting.Ease)
        .SetUpdate(engine::UpdateType::Fixed)
        .OnComplete([node, callback] {
            if (callback) callback();
            if (node) node->SetActive(false);
        });
}

void BraloExtensions::FadeIn(engine::SpriteRenderer* target) {
    if (!target) return;
    engine::TweenManager::KillTarget(target, false);
    target->GetNode()->SetActive(true);
    // Made transparent before the tween, so each fade starts from nothing whatever the alpha was.
    target->SetAlpha(0);
    auto setting = Fade();
    engine::Tween::FadeTo(target, 1.0f, setting.Duration).SetEase(setting.Ease);
}

void BraloExtensions::FadeIn(engine::CanvasGroup* target, std::function<void()> callback) {
    if (!target) return;
    engine::TweenManager::KillTarget(target, false);
    target->GetNode()->SetActive(true);
    target->SetAlphaValue(0);
    auto setting = Fade();
    engine::Tween::FadeTo(target, 1.0f, setting.Duration).SetEase(setting.Ease).OnComplete([callback] {
        if (callback) callback();
    });
}

// Always starts from full alpha and leaves the node active at the end, unlike the canvas group
// version.
void BraloExtensions::FadeOut(engine::SpriteRenderer* target) {
    if (!target) return;
    engine::TweenManager::KillTarget(target, false);
    target->SetAlpha(1);
    auto setting = Fade();
    engine::Tween::FadeTo(target, 0.0f, setting.Duration).SetEase(setting.Ease);
}

// Fades from the current alpha, so a half-visible group does not jump to full first. At the end
// the callback runs, then the node is switched off.
void BraloExtensions::FadeOut(engine::CanvasGroup* target, std::function<void()> callback) {
    if (!target) return;
    engine::TweenManager::KillTarget(target, false);
    auto setting = Fade();
    engine::Handle<engine::Node> node(target->GetNode());
    engine::Tween::FadeTo(target, 0.0f, setting.Duration).SetEase(setting.Ease).OnComplete([node, callback] {
        if (callback) callback();
        if (node) node->SetActive(false);
    });
}

// Larger numbers get fewer decimals: 1234567 gives "1.23M", 123456 gives "123.5k", 12340 gives
// "12.34k" and 9999 gives "9,999". Negative numbers pass no threshold and are only grouped.
std::string BraloExtensions::FormatNumber(int i_Num) {
    if (i_Num >= 100000000) return Decimals(i_Num / 1000000.0, 1) + "M";
    if (i_Num >= 1000000) return Decimals(i_Num / 1000000.0, 2) + "M";
    if (i_Num >= 100000) return Decimals(i_Num / 1000.0, 1) + "k";
    if (i_Num >= 10000) return Decimals(i_Num / 1000.0, 2) + "k";
    return Grouped(i_Num);
}

float BraloExtensions::Map(float x, float in_min, float in_max, float out_min, float out_max) {
    if (in_max == in_min) return out_min;  // an empty input range maps everything to its start
    // The bounds are sorted because clamp needs low before high, which lets an input range run
    // downwards: 15 in 20..10 onto 0..100 gives 50, and 25 is held at 20 and gives 0.
    x = std::clamp(x, std::min(in_min, in_max), std::max(in_min, in_max));
    return (out_max - out_min) * (x - in_min) / (in_max - in_min) + out_min;
}

// The first argument is the sine side of atan2 and the result counts the opposite way round: (0,
// 1) gives 0, (-1, 0) gives 90 and (1, 0) gives 270.
float BraloExtensions::ClampAngle0360(float relativeAngleFrom, float relativeAngleTo) {
    float a = std::atan2(relativeAngleFrom, relativeAngleTo) * 57.29578f;
    return (a >= -180 && a <= 0) ? -a : 360 - a;
}

float BraloExtensions::EvaluateCurve(const AnimationCurve& curve, float targetTime) {
    // The inner max keeps the upper bound from falling below 0, which clamp does not allow.
    return curve.Evaluate(std::clamp(targetTime, 0.0f, std::max(0.0f, curve.LastKeyTime())));
}

// Multiplies local scales up to the root, component by component and without regard to rotation:
// 0.5 under a parent of 2 gives 1. A null node gives 1 on each axis.
glm::vec3 BraloExtensions::GetWorldScale(const engine::Node* node) {
    glm::vec3 scale(1);
    for (const engine::Node* n = node; n; n = n->Parent()) scale *= n->LocalScale();
    return scale;
}

// These setters work on world position; the SetLocal ones below work relative to the parent.
void BraloExtensions::SetX(engine::Node* node, float value) {
    SetAxis(node, 0, value, &Node::Position, &Node::SetPosition);
}
void BraloExtensions::SetY(engine::Node* node, float value) {
    SetAxis(node, 1, value, &Node::Position, &Node::SetPosition);
}
void BraloExtensions::SetZ(engine::Node* node, float value) {
    SetAxis(node, 2, value, &Node::Position, &Node::SetPosition);
}
void BraloExtensions::SetLocalX(engine::Node* node, float value) {
    SetAxis(node, 0, value, &Node::LocalPosition, &Node::SetLocalPosition);
}
void BraloExtensions::SetLocalY(engine::Node* node, float value) {
    SetAxis(node, 1, value, &Node::LocalPosition, &Node::SetLocalPosition);
}
void BraloExtensions::SetLocalZ(engine::Node* node, float value) {
    SetAxis(node, 2, value, &Node::LocalPosition, &Node::SetLocalPosition);
}
void BraloExtensions::SetLocalScaleX(engine::Node* node, float value) {
    SetAxis(node, 0, value, &Node::LocalScale, &Node::SetLocalScale);
}
void BraloExtensions::SetLocalScaleY(engine::Node* node, float value) {
    SetAxis(node, 1, value, &Node::LocalScale, &Node::SetLocalScale);
}
void BraloExtensions::SetLocalScaleZ(engine::Node* node, float value) {
    SetAxis(node, 2, value, &Node::LocalScale, &Node::SetLocalScale);
}
