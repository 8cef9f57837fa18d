/*
 * Routes a hint request to the overlay registered for its kind and closes the hints again when a
 * cloth is pulled. The ActivateTutorial overloads that use an overlay go through Open, which wakes
 * its node before the overlay places its hand and fades in. The hint label is separate from the
 * overlays and has its own scale tween.
 */
#include "levelflow/tutorials/TutorialManager.h"

#include "engine/core/Bind.h"
#include "engine/core/Node.h"
#include "engine/core/common/Log.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenManager.h"
#include "framework/config/GameConfig.h"
#include "levelflow/level/LevelManager.h"

using engine::Handle;
using engine::Tween;

namespace {
const TweenVariablesEditor* TweenVars() {
    auto* config = TulvoSDK::GameConfig::Instance();
    return config ? &config->Tweens : nullptr;
}
}  // namespace

void TutorialManager::OnEnable() {
    clothPulled = LevelManager::OnClothPulled.Subscribe(engine::Bind(this, &TutorialManager::CloseTutorial));
}

void TutorialManager::OnDisable() { clothPulled = {}; }

TutorialTypeBase* TutorialManager::Open(eTutorialTypes tutorialType) {
    // A kind missing from the dictionary and one whose handle is empty are treated alike.
    auto it = Tutorials.find(tutorialType);
    TutorialTypeBase* overlay = it == Tutorials.end() ? nullptr : it->second.Get();
    if (!overlay) {
        engine::Log::Error("[TutorialManager] no overlay for the hint " + EnumName(tutorialType) + ": nothing shown");
        return nullptr;
    }
    // A closed overlay has hidden its own node at the end of its fade, so it must be made active
    // again here.
    overlay->GetNode()->SetActive(true);
    return overlay;
}

void TutorialManager::ActivateTutorial(eTutorialTypes tutorialType, glm::vec2 targetPos, const std::string& hint) {
    if (auto* overlay = Open(tutorialType)) overlay->ActivateTutorial(hint, targetPos);
}

void TutorialManager::ActivateTutorial(eTutorialTypes tutorialType, const std::vector<glm::vec2>& targetPos,
                                       const std::string& hint) {
    if (auto* overlay = Open(tutorialType)) overlay->ActivateTutorial(hint, targetPos);
}

void TutorialManager::ActivateTutorial(glm::vec2 startPos, glm::vec2 endPos) {
    if (auto* overlay = Open(eTutorialTypes::DragCustom)) overlay->ActivateTutorial(startPos, endPos);
}

void TutorialManager::ActivateTutorial(const std::string& hint) {
    auto* label = _hintText.Get();
    if (!label) return;
    engine::Node* node = label->GetNode();
    // A scale-out left from CloseTutorial would otherwise finish later and hide the label that is
    // being shown.
    engine::TweenManager::KillTarget(node);
    node->SetActive(true);
    node->SetLocalScale(glm::vec3(0));
    DefaultTween appear = TweenVars() ? TweenVars()->DefaultAppearTween : DefaultTween{};
    Tween::ScaleTo(node, glm::vec3(1), appear.Duration).SetEase(appear.Ease);
    label->SetText(hint);
}

void TutorialManager::CloseTutorial() {
    // Goes through the whole dictionary, as no record is kept of which overlay is open.
    for (auto& [kind, overlay] : Tutorials)
        if (overlay) overlay->CloseTutorial();
    auto* label = _hintText.Get();
    if (!label) return;
    Handle<engine::Node> node(label->GetNode());
    engine::TweenManager::KillTarget(node.Get());
    DefaultTween disappear = TweenVars() ? TweenVars()->DefaultDisppearTween : DefaultTween{};
    // The node is held by handle and checked again, because it may be gone by the time the tween
    // ends.
    Tween::ScaleTo(node, glm::vec3(0), disappear.Duration).SetEase(disappear.Ease).OnComplete([node] {
        if (node) node->SetActive(false);
    });
}
