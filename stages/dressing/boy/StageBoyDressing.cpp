/*
 * Opens the boy's dressing on one of two paths: with candidates it prepares them, shows the hints
 * and waits for a choice; without, it raises OnBoyReady straight away. A choice closes in two
 * steps, BeginChoosing at the press and OnDollSelected_this once the hand has taken the boy. The
 * choosing flag links the steps and holds back a late hint.
 */
#include "stages/dressing/boy/StageBoyDressing.h"

#include "engine/core/Bind.h"
#include "engine/core/Node.h"
#include "engine/tween/Tween.h"
#include "framework/config/GameConfig.h"
#include "framework/prefs/PlayerPrefManagerBase.h"
#include "levelflow/camera/CameraManager.h"
#include "levelflow/tutorials/TutorialManager.h"
#include "stages/dressing/RefManager.h"
#include "stages/dressing/boy/SelectionBoy.h"
#include "stages/hands/HandController.h"

using engine::Handle;
using engine::Node;
using engine::Tween;

void StageBoyDressing::OnEnable() {
    StageBase::OnEnable();
    listeners.push_back(OnDollSelected.Subscribe(engine::Bind(this, &StageBoyDressing::OnDollSelected_this)));
}

void StageBoyDressing::OnDisable() {
    listeners.clear();
    StageBase::OnDisable();
}

void StageBoyDressing::ActivateStage() {
    StageBase::ActivateStage();
    OnStageBoyDressing.Raise();
    std::vector<Node*> hintPositions;
    for (size_t i = 0; i < _selectionBoys.size(); ++i) {
        if (auto* boy = _selectionBoys[i].Get()) {
            boy->InitDoll(static_cast<int>(i));
            // The limit is on the list index, not on the number found: if entry 1 is empty, the
            // hint gets the positions of entries 0 and 2 and does not go on to entry 3.
            if (i < 3) hintPositions.push_back(boy->TutorialHandPos ? boy->TutorialHandPos.Get() : boy->GetNode());
        }
    }
    auto* cameras = CameraManager::Instance();
    if (cameras) cameras->SwitchCamera(CameraManager::eCameras::PlayerCamera, false);
    if (!hintPositions.empty()) {
        if (auto* hands = HandController::Instance()) hands->TapTutorial(hintPositions);
        Tween::DelayedCall(HintTextDelay, [self = Handle<StageBoyDressing>(this)] {
            // During the delay the stage may be destroyed or a boy pressed; in both cases the text
            // would come too late.
            if (!self || self->choosing) return;
            auto* config = TulvoSDK::GameConfig::Instance();
            if (auto* tutorials = TutorialManager::Instance(); tutorials && config)
                tutorials->ActivateTutorial(config->Game.DollSelectionStage.HintDollSelect);
        });
        return;
    }
    if (cameras) cameras->SwitchCamera(CameraManager::eCameras::ClothSelectionCamera, false);
    OnBoyReady.Raise();
}

void StageBoyDressing::BeginChoosing() {
    choosing = true;
    for (auto& boy : _selectionBoys)
        if (boy) boy->DeactivateCollider();
}

void StageBoyDressing::OnDollSelected_this(SelectionBoy* boy) {
    // OnDollSelected is static and shared by all stages of this type, so the parent test picks out
    // this stage's own boys.
    if (!boy || !boy->GetNode()->IsChildOf(GetNode())) return;  // another stage's boy
    // Repeated here so that the choice is closed even if the event came without a press that found
    // this stage.
    BeginChoosing();
    chosen = boy;
    auto* config = TulvoSDK::GameConfig::Instance();
    DefaultTween away = config ? config->Game.DollSelectionStage.DollsDisappearTween : DefaultTween{};
    for (auto& other : _selectionBoys) {
        SelectionBoy* b = other.Get();
        if (!b || b == boy) continue;
        Handle<Node> node(b->GetNode());
        // The distance is added to each boy's current local z, so one at 1 ends at 6. His node is
        // captured as a handle because it may be gone when the tween ends.
        glm::vec3 to = b->GetNode()->LocalPosition() + glm::vec3(0, 0, OthersAwayDistance);
        Tween::LocalMoveTo(node, to, away.Duration).SetEase(away.Ease).OnComplete([node] {
            if (node) node->SetActive(false);
        });
    }
    if (auto* refs = RefManager::Instance()) refs->SetSelectedBoy(boy);
    TulvoSDK::PlayerPrefManagerBase::SetSelectedBoy(boy->Index());
}
