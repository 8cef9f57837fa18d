/*
 * Leads the dog through weighing and vaccination as a chain of events. The dog's arrival switches
 * the camera and plays popups, then the jump to the scale arms the weighing; its result sends dog
 * and vet back and arms the vaccine, whose end leads to the last popups and the next button. Each
 * interaction is armed by the step before it, so a callback that fails to run would halt the
 * chain.
 */
#include "environments/vet/EnvironmentVet.h"

#include "engine/core/Bind.h"
#include "engine/core/common/Log.h"
#include "engine/tween/CallAfter.h"
#include "engine/tween/Tween.h"
#include "environments/DollMover.h"
#include "environments/vet/VetVaccine.h"
#include "environments/vet/VetWeighter.h"
#include "framework/config/GameConfig.h"
#include "levelflow/camera/CameraManager.h"
#include "levelflow/helpers/PopupSpawner.h"
#include "levelflow/level/LevelManager.h"
#include "stages/selection/DogWof.h"

using engine::Handle;
using engine::Tween;

const VetVars& EnvironmentVet::Vars() {
    // Static because the function returns a reference, which must stay valid after the call when
    // there is no config.
    static const VetVars defaults;
    auto* config = TulvoSDK::GameConfig::Instance();
    return config ? config->Environments.Vet : defaults;
}

void EnvironmentVet::OnEnable() {
    EnvironmentBase::OnEnable();
    // The level gets the dog's target at enabling, since OnDogMoved, which starts the chain here,
    // reports that the move is over.
    if (auto* level = LevelManager::Instance()) level->DogPosOnVet = _dogTargetPos;
    if (!_dogTargetPos) engine::Log::Error("[EnvironmentVet] no dog target: the dog has nowhere to go");
    listeners.push_back(LevelManager::OnDogMoved.Subscribe(engine::Bind(this, &EnvironmentVet::OnDogMoved)));
    listeners.push_back(VetWeighter::OnWeighted.Subscribe(engine::Bind(this, &EnvironmentVet::OnWeighted)));
    listeners.push_back(VetVaccine::OnVaccineDone.Subscribe(engine::Bind(this, &EnvironmentVet::OnVaccineDone)));
}

void EnvironmentVet::OnDisable() {
    listeners.clear();
    EnvironmentBase::OnDisable();
}

void EnvironmentVet::OnEnvironmentAction() { EnvironmentBase::OnEnvironmentAction(); }

void EnvironmentVet::OnDogMoved() {
    // The first arrival counts; a later OnDogMoved would otherwise replay the popups and the jump
    // to the scale.
    if (dogArrived) return;
    dogArrived = true;
    if (auto* cameras = CameraManager::Instance())
        cameras->SwitchCamera(CameraManager::eCameras::EnvironmentCamera, false);
    PopupSpawner::Play(_popupsBeforeWeight.Get(), engine::Bind(this, &EnvironmentVet::ToScale), true);
}

void EnvironmentVet::Jump(engine::Node* to, std::function<void()> landed) {
    const DefaultTweenJump& jump = Vars().DogJumpTween;
    engine::Node* dog = _dogTargetPos.Get();
    if (!dog || !to) {
        // With no dog or target nothing moves, but landed still runs after the usual jump time, so
        // the steps waiting for it go on.
        Tween::DelayedCall(jump.Duration, std::move(landed)).SetTarget(this);
        return;
    }
    // The target's local position is used as it stands, so the dog's node lands on it when both
    // are placed in the same parent space.
    Tween t = Tween::LocalJumpTo(_dogTargetPos, to->LocalPosition(), jump.JumpPower, 1, jump.Duration);
    if (landed) t.OnComplete(std::move(landed));
}

void EnvironmentVet::Bark() {
    if (auto* wof = _dogWof.Get()) wof->Wof();
}

void EnvironmentVet::ToScale() {
    // The vet's walk and the dog's jump start together, and it is the dog's landing that arms the
    // scale, not the vet's arrival.
    if (_vetMover && _vetWeightPos) _vetMover->MoveCharacterToTargetPos(_vetWeightPos.Get(), {});
    Handle<EnvironmentVet> self(this);
    Jump(_dogWeightPos.Get(), [self] {
        if (!self) return;
        self->Bark();
        if (auto* scale = self->_weightInteraction.Get()) scale->ActivateInteraction();
    });
}

void EnvironmentVet::OnWeighted() {
    Bark();
    Handle<EnvironmentVet> self(this);
    PopupSpawner::Play(
        _popupsAfterWeight.Get(),
        [self] {
            if (!self) return;
            if (self->_vetMover && self->_vetInitialPos)
                self->_vetMover->MoveCharacterToTargetPos(self->_vetInitialPos.Get(), {});
            self->Jump(self->_dogTargetInitialPos.Get(), {});
            // The vaccine is armed by its own timer and not by the landing: a share of 0.5 and a
            // Duration of 1 would arm it 0.5 s after the jump back begins.
            Tween::DelayedCall(VaccineArmShare * Vars().DogJumpTween.Duration, [self] {
                if (self && self->_vaccineInteraction) self->_vaccineInteraction->ActivateInteraction();
            }).SetTarget(self.Get());
        },
        false);
}

void EnvironmentVet::OnVaccineDone() {
    engine::CallAfter(*this, AfterVaccineDelay, [](EnvironmentVet& self) {
        self.Bark();
        PopupSpawner::Play(self._popupsAfterVaccine.Get(),
                           engine::Bind(&self, &EnvironmentVet::ActivateNextButtonAutoDelay), true);
    });
}
