/*
 * Keeps one virtual camera on show by switching the others off and enabling the wanted one last.
 * Game events subscribed in OnEnable and direct calls both end in SwitchCamera, which looks the
 * camera up in the _cameras table. The Set... methods change what a camera follows, looks at or is
 * parented to, and a few of them also switch. The two placement cameras are the exception to one
 * camera at a time: they are enabled over whatever is already live. Event handlers hold a handle
 * to this object and test it before use, since an event may outlive it.
 */
#include "levelflow/camera/CameraManager.h"

#include "engine/core/Bind.h"
#include "engine/core/common/Log.h"
#include "engine/tween/CallAfter.h"
#include "engine/tween/Tween.h"
#include "framework/config/GameConfig.h"
#include "framework/core/DollHouseEvents.h"
#include "framework/managers/GameManagerBase.h"
#include "levelflow/level/LevelManager.h"
#include "levelflow/level/StageEvents.h"

using engine::Handle;
using engine::Log;
using engine::Node;
using engine::VirtualCamera;

// ---------------------------------------------------------------------------------------------------
// Lifecycle

void CameraManager::OnEnable() {
    // The engine already steps at 60 frames a second, the rate the game is tuned for.
    Handle<CameraManager> self(this);
    // Builds a handler that always makes a blended switch to one fixed camera; events that need a
    // condition or their argument get their own lambda below.
    auto switchTo = [self](eCameras camera) { return engine::Bind(self, &CameraManager::SwitchCamera, camera, false); };
    // Dropping old subscriptions first keeps a repeated enable from handling each event twice.
    listeners.clear();
    auto backToClothesLater = [self] {  // unscaled, dropped with this object
        if (!self) return;
        auto* config = TulvoSDK::GameConfig::Instance();
        // Without a config the delay is 0, so the return to the clothes goes through the same
        // delayed call with no extra wait.
        engine::CallAfter(
            *self, config ? config->Game.DressingStage.CameraResetDelay : 0,
            [](CameraManager& cameras) { cameras.SwitchCamera(eCameras::ClothSelectionCamera, false); }, true);
    };
    listeners.push_back(LevelManager::OnClothPlaced.Subscribe(backToClothesLater));
    listeners.push_back(
        LevelManager::OnDogClothPlaced.Subscribe([backToClothesLater](DogClothPiece*) { backToClothesLater(); }));
    listeners.push_back(TulvoSDK::GameManagerBase::OnLevelCompleted.Subscribe(switchTo(eCameras::LevelCompleteCamera)));
    // In the Park environment the current camera is left alone. A missing level manager counts as
    // "not Park", so the switch still happens then.
    listeners.push_back(StageEvents::OnDressingStage.Subscribe([self] {
        auto* level = LevelManager::Instance();
        if (self && !(level && level->ActiveEnvironmentType == eEnvironments::Park))
            self->SwitchCamera(eCameras::ClothSelectionCamera, false);
    }));
    listeners.push_back(StageEvents::OnBackgroundPull.Subscribe(switchTo(eCameras::CuttingStageCamera)));
    listeners.push_back(LevelManager::OnScreenLocked.Subscribe([self](bool locked) {
        if (self && self->_blockerPlane) self->_blockerPlane->SetActive(locked);
    }));
    listeners.push_back(DollHouseButtonEvents::OnDollHouseButton.Subscribe(switchTo(eCameras::DollHouseCamera)));
    listeners.push_back(DollhouseScreenEvents::OnItemSelectionDone.Subscribe(switchTo(eCameras::DollHouseCamera)));
    // The follow target is set before the switch, so the blend already heads for the chosen room.
    listeners.push_back(DollHouseRoomEvents::OnRoomSelected.Subscribe([self](Node* target, eRooms) {
        if (!self) return;
        if (auto* vc = self->GetCamera(eCameras::DollHouseRoomCamera)) vc->SetFollow(target);
        self->SwitchCamera(eCameras::DollHouseRoomCamera, false);
    }));
    listeners.push_back(
        DollHouseToDiaryButtonEvents::OnDollHouseToHomeButton.Subscribe(switchTo(eCameras::PlayerCamera)));
}

void CameraManager::OnDisable() { listeners.clear(); }

// The helper copies the whole position, not only one axis; if either node is gone it simply stays
// where it was.
void CameraManager::FixedUpdate() {
    Node* target = _cameraTarget.Get();
    Node* helper = _cameraTargetHelper.Get();
    if (target && helper) helper->SetPosition(target->Position());
}

// ---------------------------------------------------------------------------------------------------
// Switching

VirtualCamera* CameraManager::GetCamera(eCameras camera) const {
    // A slot that was never filled and a slot whose handle is empty both give null, so callers
    // need just one test.
    auto it = _cameras.find(camera);
    return it == _cameras.end() ? nullptr : it->second.Get();
}

float CameraManager::DefaultBlendTime() const {
    auto* brain = _blendBrain.Get();
    return brain ? brain->DefaultBlendTime() : 0.0f;
}

// Empty slots are skipped. Between this call and the next Enable no camera of the table is on, so
// the two belong together.
void CameraManager::disableAll() {
    for (auto& [slot, camera] : _cameras)
        if (camera) camera->SetEnabled(false);
}

// Leaves the other cameras as they are; SwitchCamera is the one that turns them off first.
void CameraManager::Enable(eCameras camera) {
    VirtualCamera* vc = GetCamera(camera);
    if (!vc) {
        Log::Error("[CameraManager] no virtual camera in slot " + EnumName(camera));
        return;
    }
    if (vc->Enabled()) vc->SetEnabled(false);  // enabled last is the one shown
    vc->SetEnabled(true);
}

// The order matters: disabling after Enable would turn the new camera off as well. If the slot is
// empty, as for a value with no camera, the error is logged and all cameras stay off.
void CameraManager::SwitchCamera(eCameras i_eCameraToEnable, bool i_IsInstant) {
    disableAll();
    if (i_IsInstant)
        if (auto* brain = _blendBrain.Get()) brain->CutToLive();
    Enable(i_eCameraToEnable);
}

void CameraManager::SetMemoryCamera(Node* target) {
    if (auto* vc = GetCamera(eCameras::MemoryCamera)) vc->SetFollow(target);
    SwitchCamera(eCameras::MemoryCamera, false);
    // With a default blend of 2 seconds the level is built after 1.8 seconds, while the last tenth
    // of the blend still runs. Without a brain the blend time is 0 and so is the wait.
    float wait = LevelBuildBlendShare * DefaultBlendTime();
    engine::Tween::DelayedCall(
        wait,
        [] {
            // The level manager is looked up when the delay ends, not when it starts, because it
            // may have gone in the meantime.
            if (auto* level = LevelManager::Instance()) level->Init();
        },
        true);
}

// ---------------------------------------------------------------------------------------------------
// Follow targets

void CameraManager::SetEnvironmentTarget(Node* target) {
    if (auto* vc = GetCamera(eCameras::EnvironmentCamera)) vc->SetFollow(target);
    if (auto* vc = GetCamera(eCameras::LevelCompleteCamera)) vc->SetFollow(target);
}

void CameraManager::SetEnvironmentMoveTarget(Node* target, bool /*isDog*/) {
    // Stored before the early return, so FixedUpdate follows the new target even when the move
    // camera is missing, and a null target stops the helper.
    _cameraTarget = target;
    VirtualCamera* vc = GetCamera(eCameras::EnvironmentMoveCamera);
    if (!vc || !target) return;
    Node* node = vc->GetNode();
    float depth = node->Position().z;  // the camera keeps its own distance along the view axis
    node->SetParent(target, true);
    glm::vec3 p = target->Position();
    // Set after the parenting, in world space: a target at (3, 1, 0) and a camera at depth -10 put
    // the camera at (3, 5, -10).
    node->SetPosition({p.x, p.y + MoveCameraHeight, depth});
}

void CameraManager::ReleaseEnvironmentCamera() {
    // Undoes the parenting done by SetEnvironmentMoveTarget, so the camera no longer hangs under
    // the target.
    if (auto* vc = GetCamera(eCameras::EnvironmentMoveCamera)) vc->GetNode()->SetParent(GetNode(), true);
}

void CameraManager::SetDogMove() {
    disableAll();
    auto* level = LevelManager::Instance();
    Node* dog = level ? level->ActiveDogBase() : nullptr;
    if (auto* vc = GetCamera(eCameras::ClothSelectionCamera); vc && dog) {
        glm::vec3 p = vc->GetNode()->Position();
        // Only x is taken from the dog; the camera's height, depth and rotation stay. This lines
        // the clothes camera up with the dog before the move camera takes over.
        vc->ForceCameraPosition({dog->Position().x, p.y, p.z}, vc->GetNode()->Rotation());
    } else if (!dog) {
        Log::Warning("[CameraManager] SetDogMove without a dressed dog");
    }
    // Runs even without a dog, so the switch never depends on the alignment above.
    SwitchCamera(eCameras::EnvironmentMoveCamera, false);
}

void CameraManager::ResetClothCamera() {
    if (auto* vc = GetCamera(eCameras::ClothSelectionCamera)) {
        glm::vec3 p = vc->GetNode()->Position();
        vc->ForceCameraPosition({0, p.y, p.z}, vc->GetNode()->Rotation());
    }
}

void CameraManager::SetCuttingCameraTarget(Node* target) {
    if (auto* vc = GetCamera(eCameras::CuttingStageCamera)) vc->SetFollow(target);
}

void CameraManager::RefreshTargetGroup() {
    // Both entries are passed on each change, even when one is still null, so the doll and the
    // piece may be set in either order.
    std::vector<Node*> members{_targetGroup[0].Get(), _targetGroup[1].Get()};
    for (eCameras slot : {eCameras::ClothPlacementCamera, eCameras::DogClothPlacementCamera})
        if (auto* vc = GetCamera(slot)) vc->SetLookAtGroup(members);
}

void CameraManager::SetDollTarget(Node* target) {
    _targetGroup[0] = target;
    RefreshTargetGroup();
}

void CameraManager::SetClothPiece(Node* target) {
    _targetGroup[1] = target;
    RefreshTargetGroup();
    // Enabled without disabling the rest, so the earlier camera is still on beneath it.
    Enable(eCameras::ClothPlacementCamera);
}

void CameraManager::SetDogClothPiece(Node* target) {
    _targetGroup[1] = target;
    RefreshTargetGroup();
    Enable(eCameras::DogClothPlacementCamera);
}

// Replaces the target that SetEnvironmentTarget gave the level-complete camera; the environment
// camera keeps its own.
void CameraManager::SetEnvironmentSaveTarget(Node* target) {
    if (auto* vc = GetCamera(eCameras::LevelCompleteCamera)) vc->SetFollow(target);
}

void CameraManager::ResetEnvironmentTarget() {
    if (auto* vc = GetCamera(eCameras::LevelCompleteCamera)) vc->SetFollow(nullptr);
}
