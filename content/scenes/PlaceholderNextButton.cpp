/*
 * Builds the button's nodes and wires three LevelManager events to the button's node, which is
 * switched on and off while the controller stays on the canvas above it. A ready event leads to
 * Open, a stage change or level init to Close, and a tap to Press. Press then completes the stage
 * at once or through a delayed call held in completion, which also keeps Open from acting while it
 * runs.
 */
#include "content/scenes/PlaceholderNextButton.h"

#include "engine/core/Bind.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/graphics/Image.h"
#include "environments/EnvironmentBase.h"
#include "levelflow/level/LevelManager.h"

using engine::Handle;
using engine::Node;

Node* PlaceholderNextButton::Build(Node* parent) {
    Node* root = Node::Create("Next Button Canvas", parent);
    root->AddComponent<engine::Canvas>()->SetSortingOrder(50);
    Node* node = Node::Create("NextButton", root);
    auto* rect = engine::RectTransform::Of(node);
    rect->SetAnchors({0.5f, 0.15f}, {0.5f, 0.15f});
    rect->SetSizeDelta({420, 180});
    node->AddComponent<engine::Image>();
    auto* controller = root->AddComponent<PlaceholderNextButton>();
    controller->Button = node->AddComponent<engine::Button>();
    controller->Button->AddClickListener(engine::Bind(controller, &PlaceholderNextButton::Press));
    // Only the button's node is switched off; the controller sits on root, so hiding the button
    // does not disable it.
    node->SetActive(false);
    return root;
}

void PlaceholderNextButton::OnEnable() {
    Handle<PlaceholderNextButton> self(this);
    listeners.clear();
    listeners.push_back(LevelManager::OnStageReadyToPass.Subscribe([self] {
        auto* level = LevelManager::Instance();
        // The handle is tested first, so an event arriving after the controller is gone does
        // nothing.
        if (self && level && !level->EnvironmentStages.empty() && !OwnButtonShows()) self->Open();
    }));
    listeners.push_back(LevelManager::OnStageChanged.Subscribe(engine::Bind(self, &PlaceholderNextButton::Close)));
    listeners.push_back(LevelManager::OnLevelInit.Subscribe(engine::Bind(self, &PlaceholderNextButton::Close)));
}

void PlaceholderNextButton::OnDisable() { listeners.clear(); }

void PlaceholderNextButton::Open() {
    if (Button && !completion.IsActive()) Button->GetNode()->SetActive(true);
}

void PlaceholderNextButton::Close() {
    if (Button) Button->GetNode()->SetActive(false);
}

bool PlaceholderNextButton::OwnButtonShows() {
    auto* level = LevelManager::Instance();
    EnvironmentBase* environment = level ? level->ActiveEnvironment() : nullptr;
    engine::Node* own = environment ? environment->NextButton.Get() : nullptr;
    return own && own->ActiveInHierarchy();
}

bool PlaceholderNextButton::CompletionEndsLevel() {
    auto* level = LevelManager::Instance();
    if (!level) return false;
    // This environment is judged by its stage index alone, before ActiveStage is looked at: 0 and
    // 1 go on, 2 ends the level.
    if (level->ActiveEnvironmentType == eEnvironments::HomeDepression) return level->HomeStageIndex() >= 2;
    if (level->ActiveStage != eStages::Environment) return false;
    EnvironmentBase* environment = level->ActiveEnvironment();
    return !(environment && environment->HasSecondPlace && !level->IsSecond());
}

void PlaceholderNextButton::Press() {
    auto* level = LevelManager::Instance();
    if (!level || level->IsInputLocked) return;
    // Hidden before completing, so no second tap can land during the delay.
    Close();
    if (!CompletionEndsLevel()) {
        level->CompleteStage(eCompleteRequest::Player);
        return;
    }
    level->Capture();
    completion = engine::Tween::DelayedCall(
        CaptureToCompleteSeconds,
        [] {
            // The manager is looked up again because it may be gone when the delay ends.
            if (auto* lm = LevelManager::Instance()) lm->CompleteStage(eCompleteRequest::Internal);
        },
        true);
}
