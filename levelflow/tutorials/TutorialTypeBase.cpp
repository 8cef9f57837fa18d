/*
 * Shows and hides one hint overlay by fading its canvas group. Each activation stops the running
 * fade, then fades in from alpha 0; closing fades out from the present alpha and then deactivates
 * the node. Derived kinds call these base versions first and add their hand's movement.
 */
#include "levelflow/tutorials/TutorialTypeBase.h"

#include "engine/core/Node.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenManager.h"
#include "framework/config/GameConfig.h"
#include "framework/core/ExtensionMethods.h"

using engine::Handle;

namespace {
DefaultTween FadeSettings() {
    auto* config = TulvoSDK::GameConfig::Instance();
    return config ? config->Menus.TutorialFadeInTween : DefaultTween{};
}
}  // namespace

void TutorialTypeBase::Awake() {
    // The canvas group alone decides: if it is wired, the other references are not searched for,
    // even if empty.
    if (!BaseCanvas) SetRef();
}

void TutorialTypeBase::SetRef() {
    engine::Node* node = GetNode();
    // When no such child is found, the reference keeps the value it had.
    if (auto* hint = TulvoSDK::ExtensionMethods::FindDeepChild(node, "Hint")) Hint = hint->GetComponent<engine::Text>();
    BaseCanvas = node->GetComponentInChildren<engine::CanvasGroup>(true);
    BaseRect = BaseCanvas ? BaseCanvas->GetNode()->GetComponent<engine::RectTransform>() : nullptr;
    if (auto* hand = TulvoSDK::ExtensionMethods::FindDeepChild(node, "Hand Image"))
        HandImage = hand->GetComponent<engine::Image>();
    if (auto* pivot = TulvoSDK::ExtensionMethods::FindDeepChild(node, "Hand Pivot"))
        HandPivot = engine::RectTransform::Of(pivot);
}

void TutorialTypeBase::ActivateTutorial(const std::string& hint, glm::vec2) {
    KillFades();
    SetHint(hint);
    FadeIn();
}

void TutorialTypeBase::ActivateTutorial(const std::string& hint, const std::vector<glm::vec2>&) {
    SetHint(hint);
    KillFades();
    FadeIn();
}

// Takes no hint, so the label keeps its last text.
void TutorialTypeBase::ActivateTutorial(glm::vec2, glm::vec2) {
    KillFades();
    FadeIn();
}

void TutorialTypeBase::CloseTutorial() {
    // Stops a fade-in first, so that two tweens do not pull the alpha in opposite directions.
    KillFades();
    DefaultTween fade = FadeSettings();
    Handle<engine::Node> node(GetNode());
    auto* group = BaseCanvas.Get();
    // With nothing to fade, the overlay hides at once.
    if (!group) {
        node->SetActive(false);
        return;
    }
    engine::Tween::FadeTo(group, 0.0f, fade.Duration).SetEase(fade.Ease).OnComplete([node] {
        if (node) node->SetActive(false);
    });
}

void TutorialTypeBase::SetHint(const std::string& hint) {
    if (auto* label = Hint.Get()) label->SetText(hint);
}

void TutorialTypeBase::KillFades() {
    // On reopening, this also stops a pending fade-out whose completion would hide the overlay
    // again.
    if (auto* group = BaseCanvas.Get()) engine::TweenManager::KillTarget(group);
}

void TutorialTypeBase::FadeIn() {
    auto* group = BaseCanvas.Get();
    if (!group) return;
    DefaultTween fade = FadeSettings();
    group->SetAlphaValue(0);
    engine::Tween::FadeTo(group, 1.0f, fade.Duration).SetEase(fade.Ease);
}
