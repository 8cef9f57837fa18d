/*
 * Drives a button whose handlers are wired in code and whose node scale is animated. Setup accepts
 * handlers while _isSetup is false, and ResetState clears the flag so that it can run again.
 * OnEnable, Close and the pointer methods share _scaleTween and kill the running tween before
 * starting the next, so two never pull on one scale. Timings come from GameConfig, with local
 * fallbacks when there is no instance.
 */
#include "framework/buttons/ExtendedButton.h"

#include "engine/core/Node.h"
#include "engine/core/common/Log.h"
#include "framework/audio/HapticManager.h"
#include "framework/config/GameConfig.h"

namespace TulvoSDK {

void ExtendedButton::Setup(std::function<void()> i_OnClick, PointerAction i_OnDownEvent, PointerAction i_OnUpEvent) {
    // A refused call drops the new handlers and keeps the old ones.
    if (_isSetup) {
        engine::Log::Error("Button already Setup. Skiping!!!");
        return;
    }
    _isSetup = true;
    firstTimeSetup();
    if (i_OnClick) AddClickListener(std::move(i_OnClick));
    OnDownEvent = std::move(i_OnDownEvent);
    OnUpEvent = std::move(i_OnUpEvent);
    SetInteractable(true);
}

void ExtendedButton::Set_IsSetup(bool value) {
    _isSetup = value;
    // Marks the button as wired without adding handlers, so a later Setup is refused until
    // ResetState.
    if (value) firstTimeSetup();
}

void ExtendedButton::ResetState() {
    _isSetup = false;
    RemoveAllClickListeners();
    OnDownEvent = [](engine::PointerEventData&) {};
    OnUpEvent = [](engine::PointerEventData&) {};
    SetInteractable(false);
}

void ExtendedButton::Close() {
    SetInteractable(false);
    float duration = 0.2f;
    engine::Ease ease = engine::Ease::InBack;
    if (auto* config = GameConfig::Instance()) {
        duration = config->Tweens.DefaultDisppearTween.Duration;
        ease = config->Tweens.DefaultDisppearTween.Ease;
    }
    // The callback captures a handle, not a raw pointer, and tests it because the node may be gone
    // when the tween ends.
    engine::Handle<engine::Node> node(GetNode());
    _scaleTween.Kill();
    _scaleTween = engine::Tween::ScaleTo(node, 0.0f, duration).SetEase(ease).OnComplete([node] {
        if (node) node->SetActive(false);
    });
}

void ExtendedButton::OnEnable() {
    engine::Button::OnEnable();
    engine::Node* node = GetNode();
    if (HasScaleOnEnable) {
        float duration = 0.3f;
        engine::Ease ease = engine::Ease::OutBack;
        if (auto* config = GameConfig::Instance()) {
            duration = config->Tweens.DefaultAppearTween.Duration;
            ease = config->Tweens.DefaultAppearTween.Ease;
        }
        _scaleTween.Kill();
        node->SetLocalScale(glm::vec3(0));
        _scaleTween = engine::Tween::ScaleTo(engine::Handle<engine::Node>(node), 1.0f, duration).SetEase(ease);
    } else {
        // Close leaves the scale at 0, so a button that does not animate in must get its full size
        // back here.
        node->SetLocalScale(glm::vec3(1));
    }
}

void ExtendedButton::OnPointerDown(engine::PointerEventData& data) {
    engine::Button::OnPointerDown(data);
    if (IsScaling) {
        _scaleTween.Kill(false);
        float scale = 0.9f, duration = 0.1f;
        engine::Ease ease = engine::Ease::OutQuad;
        if (auto* config = GameConfig::Instance()) {
            scale = config->Menus.ButtonScaleInTween.Strength;
            duration = config->Menus.ButtonScaleInTween.Duration;
            ease = config->Menus.ButtonScaleInTween.Ease;
        }
        _scaleTween = engine::Tween::ScaleTo(engine::Handle<engine::Node>(GetNode()), scale, duration).SetEase(ease);
    }
    if (HasHaptic && IsInteractable()) {
        if (auto* haptics = HapticManager::Instance()) haptics->PlayHaptic(eHaptics::ButtonTap);
    }
    // Setup's default arguments store an empty function, and calling an empty std::function
    // throws.
    if (OnDownEvent) OnDownEvent(data);
}

void ExtendedButton::OnPointerUp(engine::PointerEventData& data) {
    engine::Button::OnPointerUp(data);
    if (IsScaling) {
        _scaleTween.Kill(false);
        float duration = 0.2f;
        if (auto* config = GameConfig::Instance()) duration = config->Menus.ButtonScaleOutTime;
        _scaleTween = engine::Tween::ScaleTo(engine::Handle<engine::Node>(GetNode()), 1.0f, duration);
    }
    if (OnUpEvent) OnUpEvent(data);
}

}  // namespace TulvoSDK
