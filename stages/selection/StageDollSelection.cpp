/*
 * Takes the stage from being enabled to the saved choice: enabling it numbers the candidates,
 * starts the tapping hand and schedules the text hint, and the static OnDollSelected event later
 * brings the tapped doll to OnSelected. A doll's index is its slot in _dollButtons, both when it
 * is set up and when it is saved, so the order of that list must stay the same while the stage is
 * enabled. Disabling drops the subscription and takes a running tap hint away.
 */
#include "stages/selection/StageDollSelection.h"

#include "engine/core/Bind.h"
#include "engine/core/common/Log.h"
#include "engine/tween/Tween.h"
#include "framework/config/GameConfig.h"
#include "framework/prefs/PlayerPrefManager.h"
#include "levelflow/camera/CameraManager.h"
#include "levelflow/tutorials/TutorialManager.h"
#include "stages/hands/HandController.h"
#include "stages/selection/DollController.h"

using engine::Handle;
using engine::Node;
using engine::Tween;

void StageDollSelection::OnEnable() {
    StageBase::OnEnable();
    selected = OnDollSelected.Subscribe(engine::Bind(this, &StageDollSelection::OnSelected));
    if (auto* cameras = CameraManager::Instance()) cameras->SwitchCamera(CameraManager::eCameras::PlayerCamera, false);
    if (_dollButtons.size() != 3)
        engine::Log::Warning("[StageDollSelection] " + std::to_string(_dollButtons.size()) +
                             " candidates instead of three");
    std::vector<Node*> hints;
    for (size_t i = 0; i < _dollButtons.size(); ++i) {
        // An empty slot is skipped but still counts: with slot 1 empty, the other two dolls keep
        // indices 0 and 2.
        if (auto* doll = _dollButtons[i].Get()) {
            doll->InitDoll(static_cast<int>(i));
            hints.push_back(doll->TutorialHandPos ? doll->TutorialHandPos.Get() : doll->GetNode());
        }
    }
    if (auto* hands = HandController::Instance()) hands->TapTutorial(hints);
    Tween::DelayedCall(HintDelay, [] {
        auto* config = TulvoSDK::GameConfig::Instance();
        if (auto* tutorials = TutorialManager::Instance(); tutorials && config)
            tutorials->ActivateTutorial(config->Game.DollSelectionStage.HintDollSelect);
    }).SetTarget(this);
}

void StageDollSelection::OnDisable() {
    StageBase::OnDisable();
    // The event is static and outlives the stage, so the subscription is ended by hand here.
    selected = {};
    // A hint that outlived its stage would swallow every later hold event: it goes with the stage.
    if (auto* hands = HandController::Instance(); hands && hands->IsTapTutorial) {
        hands->DeactivateTutorial();
        hands->ResetHands();
    }
}

void StageDollSelection::DeactivateCandidates() {
    for (auto& doll : _dollButtons)
        if (doll) doll->DeactivateCollider();
}

void StageDollSelection::SetRef() {
    _dollButtons.clear();
    for (auto* doll : GetNode()->GetComponentsInChildren<DollController>(true)) _dollButtons.emplace_back(doll);
}

void StageDollSelection::OnSelected(DollController* chosen) {
    auto* config = TulvoSDK::GameConfig::Instance();
    DefaultTween disappear = config ? config->Game.DollSelectionStage.DollsDisappearTween : DefaultTween{};
    for (size_t i = 0; i < _dollButtons.size(); ++i) {
        DollController* doll = _dollButtons[i].Get();
        if (!doll) continue;
        doll->DeactivateCollider();
        if (doll == chosen) {
            TulvoSDK::PlayerPrefManagerBase::SetSelectedDoll(static_cast<int>(i));
            continue;
        }
        // The callback holds a handle by value, not the raw doll: the node may be destroyed before
        // the tween ends, and the check then skips it.
        Handle<Node> node(doll->GetNode());
        Tween::LocalMoveBy(node, {0, 0, DisappearDepth}, disappear.Duration).SetEase(disappear.Ease).OnComplete([node] {
            if (node) node->SetActive(false);
        });
    }
}
