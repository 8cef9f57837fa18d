/*
 * Drives the park by events: the first stage is started by the episode action, and each later one
 * by the close of the mini-step panel. OnMinistepPanelDisappeared checks that a swap is possible
 * and starts the fade, and OnHalfTransition does the swap. Both steps share _activeStageIndex and
 * handingOver, so the index moves only in the half step.
 */
#include "environments/amusementpark/EnvironmentAmusementPark.h"

#include "engine/core/Bind.h"
#include "engine/core/common/Log.h"
#include "environments/amusementpark/AmusementParkCarouselStage.h"
#include "levelflow/camera/CameraManager.h"
#include "levelflow/camera/TransitionController.h"
#include "levelflow/level/LevelManager.h"
#include "levelflow/level/MiniStepManager.h"

using engine::Handle;
using engine::Node;

void EnvironmentAmusementPark::OnEnable() {
    EnvironmentBase::OnEnable();
    listeners.push_back(MiniStepManager::OnMinistepPanelDisappeared.Subscribe(
        engine::Bind(this, &EnvironmentAmusementPark::OnMinistepPanelDisappeared)));
    // The panel after a ride lives in the level's UI.
    listeners.push_back(OnMinistageCompleted.Subscribe([] {
        if (auto* panel = MiniStepManager::Instance()) panel->OnStageCompleted();
    }));
}

void EnvironmentAmusementPark::OnDisable() {
    listeners.clear();
    EnvironmentBase::OnDisable();
}

void EnvironmentAmusementPark::OnDollMovedToEnvironment(bool isSecond) {
    EnvironmentBase::OnDollMovedToEnvironment(isSecond);
    // Runs after the base has handled the arrival. Without a level, an active doll or a seat, the
    // doll keeps the parent it has.
    if (auto* level = LevelManager::Instance())
        if (Node* doll = level->ActiveDollBase(); doll && _horseGirl) doll->SetParent(_horseGirl.Get(), true);
}

void EnvironmentAmusementPark::OnEnvironmentAction() {
    EnvironmentBase::OnEnvironmentAction();
    // Only the front entry is started here. An empty list, a dead handle and a node without the
    // carousel component all end in the same logged error.
    Node* first = _subEnvironments.empty() ? nullptr : _subEnvironments.front().Get();
    auto* carousel = first ? first->GetComponent<AmusementParkCarouselStage>() : nullptr;
    if (!carousel) {
        engine::Log::Error("[EnvironmentAmusementPark] sub-stage 0 has no carousel: the park waits");
        return;
    }
    carousel->Activate();
}

void EnvironmentAmusementPark::OnMinistepPanelDisappeared() {
    // A panel of another step, a second panel during a running swap, or one after the last sub-stage
    // would switch a sub-stage that does not exist.
    if (handingOver || _activeStageIndex + 1 >= StageCount()) return;
    handingOver = true;
    FocusToZone(GetNode());
    auto half = engine::Bind(this, &EnvironmentAmusementPark::OnHalfTransition);
    auto full = engine::Bind(this, &EnvironmentAmusementPark::OnFullTransition);
    if (auto* transition = TransitionController::Instance()) {
        transition->Transition(half, full);
        return;
    }
    engine::Log::Warning("[EnvironmentAmusementPark] no transition controller: the sub-stage changes without a fade");
    // Both steps still run, in the same order as in a fade; without half() the flag would stay set
    // and block later hand-overs.
    half();
    full();
}

void EnvironmentAmusementPark::OnHalfTransition() {
    // Cleared before the bound check, so an early return cannot leave the park locked. The camera
    // is put back before that check for the same reason.
    handingOver = false;
    DisableFocusCam();
    if (auto* cameras = CameraManager::Instance())
        cameras->SwitchCamera(CameraManager::eCameras::EnvironmentCamera, false);
    if (_activeStageIndex + 1 >= StageCount()) return;
    if (Node* old = _subEnvironments[static_cast<size_t>(_activeStageIndex)].Get()) old->SetActive(false);
    ++_activeStageIndex;
    if (Node* next = _subEnvironments[static_cast<size_t>(_activeStageIndex)].Get())
        next->SetActive(true);
    else
        engine::Log::Error("[EnvironmentAmusementPark] sub-stage " + std::to_string(_activeStageIndex) + " is missing");
}
