/*
 * Connects the vet scene to the level flow: enabling it publishes the dog's destination, and the
 * first dog-moved event then switches to the environment camera and schedules the next button.
 */
#include "environments/EnvironmentVet.h"

#include "engine/core/Log.h"
#include "engine/tween/Tween.h"
#include "levelflow/CameraManager.h"
#include "levelflow/LevelManager.h"

using engine::Handle;

void EnvironmentVet::OnEnable() {
    EnvironmentBase::OnEnable();
    if (auto* level = LevelManager::Instance()) level->DogPosOnVet = _dogTargetPos;
    if (!_dogTargetPos) engine::Log::Error("[EnvironmentVet] no dog target: the dog has nowhere to go");
    Handle<EnvironmentVet> self(this);
    dogMoved = LevelManager::OnDogMoved.Subscribe([self] {
        if (self) self->OnDogMoved();
    });
}

void EnvironmentVet::OnDisable() {
    dogMoved = {};
    EnvironmentBase::OnDisable();
}

void EnvironmentVet::OnDogMoved() {
    // The arrival is handled once; a repeated event would otherwise switch the camera again and
    // schedule a second button call.
    if (dogArrived) return;
    dogArrived = true;
    if (auto* cameras = CameraManager::Instance())
        cameras->SwitchCamera(CameraManager::eCameras::EnvironmentCamera, false);
    const auto* vars = environmentStageVars();
    // Without stage variables the button follows after 1 second.
    float delay = vars ? vars->DelayToCompleteButton : 1.0f;
    Handle<EnvironmentVet> self(this);
    engine::Tween::DelayedCall(
        delay,
        [self] {
            if (self) self->ActivateNextButton();
        },
        true)
        .SetTarget(this);
}
