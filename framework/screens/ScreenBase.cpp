/*
 * Shows and hides a screen by fading its canvas group. Open and Close both work out a duration and
 * hand it to Fade, after killing the fade held in the one shared tween handle. Only a closing fade
 * gets a completion callback, which deactivates the node. SetRefs must have found the canvas group
 * first, otherwise the change happens without a fade.
 */
#include "framework/screens/ScreenBase.h"

#include "engine/core/Bind.h"
#include "engine/core/Node.h"
#include "framework/config/GameConfig.h"
#include "framework/core/ExtensionMethods.h"
#include "framework/managers/Managers.h"

namespace TulvoSDK {

namespace {
constexpr float DefaultFadeIn = 0.25f;
constexpr float DefaultFadeOut = 0.15f;
}  // namespace

const MenuVariablesEditor* ScreenBase::MenuVars() const {
    auto* config = GameConfig::Instance();
    return config ? &config->Menus : nullptr;
}

void ScreenBase::Awake() {
    if (!_canvasGroup) SetRefs();
}

void ScreenBase::SetRefs() {
    engine::Node* node = GetNode();
    engine::CanvasGroup* group = nullptr;
    if (auto* holder = ExtensionMethods::FindDeepChild(node, "CanvasGroup"))
        group = holder->GetComponent<engine::CanvasGroup>();
    // The screen's own canvas group serves when the named descendant is absent or has none; the
    // result can still be null.
    if (!group) group = node->GetComponent<engine::CanvasGroup>();
    _canvasGroup = group;
    _allExtendedButtons.clear();
    for (auto* button : node->GetComponentsInChildren<ExtendedButton>(true)) _allExtendedButtons.emplace_back(button);
    _managers = ::Managers::Instance();
}

void ScreenBase::Reset() {
    bool shown = !_hideOnReset;
    GetNode()->SetActive(shown);
    if (auto* group = _canvasGroup.Get()) group->SetAlphaValue(shown ? 1.0f : 0.0f);
}

void ScreenBase::Open() {
    GetNode()->SetActive(true);
    fade.Kill();  // a close fade still running would hide the reopened screen
    if (auto* group = _canvasGroup.Get()) group->SetAlphaValue(0);
    const auto* menus = MenuVars();
    // With animation off the fade takes 0 seconds; with it on but no config, 0.25.
    float seconds = AnimateOnOpen ? (menus ? menus->ScreenFadeInDuration : DefaultFadeIn) : 0.0f;
    Fade(1, seconds, false);
}

void ScreenBase::Close() {
    ResetButtonsState();
    // An opening fade still running would work against this one by raising alpha.
    fade.Kill();
    const auto* menus = MenuVars();
    float seconds = AnimateOnClose ? (menus ? menus->ScreenFadeOutDuration : DefaultFadeOut) : 0.0f;
    Fade(0, seconds, true);
}

void ScreenBase::Fade(float to, float seconds, bool hideAtEnd) {
    auto* group = _canvasGroup.Get();
    if (!group) {  // nothing to fade: the end state at once
        // Opening needs nothing more here, since Open has already activated the node.
        if (hideAtEnd) OnScreenCloseEnd();
        return;
    }
    fade = engine::Tween::FadeTo(engine::Handle<engine::CanvasGroup>(group), to, seconds).SetEase(engine::Ease::Linear);
    if (hideAtEnd) fade.OnComplete(engine::Bind(this, &ScreenBase::OnScreenCloseEnd));
}

void ScreenBase::OnScreenCloseEnd() { GetNode()->SetActive(false); }

void ScreenBase::ResetButtonsState() {
    for (auto& button : _allExtendedButtons)
        if (button) button->ResetState();
}

}  // namespace TulvoSDK
