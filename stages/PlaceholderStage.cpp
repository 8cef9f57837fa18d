/*
 * Runs a minimal stage with one button. BuildPanel makes the hidden panel and binds the button to
 * MakeReady, ActivateStage shows it and re-arms the stage, and MakeReady does the work of the
 * stage's kind before it announces that the stage can be passed.
 */
#include "stages/PlaceholderStage.h"

#include "engine/core/Bind.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/graphics/Image.h"
#include "framework/managers/GameManagerBase.h"
#include "levelflow/level/LevelManager.h"

using engine::Handle;
using engine::Node;

// Kind must be set before this runs, as Build does, because it decides the control's name.
void PlaceholderStage::BuildPanel(PlaceholderStage& stage) {
    Node* panel = Node::Create("Panel", stage.GetNode());
    panel->AddComponent<engine::Canvas>();
    stage.Panel = panel;
    std::string name = stage.Kind == eStages::DollSelection  ? "Doll"
                       : stage.Kind == eStages::DogSelection ? "Dog"
                                                             : "ReadyButton";
    Node* node = Node::Create(name, panel);
    auto* rect = engine::RectTransform::Of(node);
    rect->SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
    rect->SetSizeDelta({360, 160});
    node->AddComponent<engine::Image>();
    stage.ReadyButton = node->AddComponent<engine::Button>();
    stage.ReadyButton->AddClickListener(engine::Bind(&stage, &PlaceholderStage::MakeReady));
    panel->SetActive(false);
}

void PlaceholderStage::ActivateStage() {
    StageBase::ActivateStage();
    // Cleared on each activation, so the stage can be played again.
    ready = false;
    if (Panel) Panel->SetActive(true);
    if (ReadyButton) ReadyButton->GetNode()->SetActive(true);
}

void PlaceholderStage::DeactivateStage() {
    StageBase::DeactivateStage();
    if (Panel) Panel->SetActive(false);
}

void PlaceholderStage::MakeReady() {
    if (!IsActive() || ready) return;
    // Set before the calls below, so a MakeReady that comes back through one of their listeners
    // stops at the check above.
    ready = true;
    if (ReadyButton) ReadyButton->GetNode()->SetActive(false);
    if (Kind == eStages::DollSelection) {  // as the real selection: the tapped doll starts the game
        if (auto* level = LevelManager::Instance())
            level->SetActiveDoll(ReadyButton ? ReadyButton->GetNode() : nullptr);
        auto* game = TulvoSDK::GameManagerBase::Instance();
        // A game that is already playing is not started a second time.
        if (game && game->GameState != TulvoSDK::eGameState::Playing) game->StartGame();
    }
    if (Kind == eStages::DogSelection)
        if (auto* level = LevelManager::Instance())
            level->SetActiveDogBase(ReadyButton ? ReadyButton->GetNode() : nullptr);
    OnReady();
    LevelManager::OnStageReadyToPass.Raise();
}
