/*
 * Joins the prom's stages, dressings, step panel and dance through events. A tap on a figure opens
 * its dressing, the completion button closes it, and its return continues the active stage; a
 * completed stage brings the panel, whose disappearance starts the next one. _activeStageIndex
 * counts the stages begun, so it points to the one to come. Apart from this, the frame update
 * poses the dancers from the knob while IsJackActive is set.
 */
#include "environments/prom/EnvironmentProm.h"

#include <algorithm>
#include <glm/gtc/quaternion.hpp>

#include "engine/core/Bind.h"
#include "engine/core/common/Log.h"
#include "engine/core/runtime/Time.h"
#include "engine/tween/CallAfter.h"
#include "environments/DanceMoves.h"
#include "environments/prom/PromBoyTapInteraction.h"
#include "environments/prom/PromDressedBoy.h"
#include "environments/prom/PromSharonTapInteraction.h"
#include "environments/prom/PromStageBase.h"
#include "levelflow/buttons/MiniStepsUI.h"
#include "levelflow/level/LevelManager.h"
#include "levelflow/level/MiniStepManager.h"
#include "stages/dressing/boy/BoyDressingCompleteButton.h"
#include "stages/dressing/boy/DressingBookController.h"
#include "stages/dressing/extragirl/ExtraGirlDressingBook.h"
#include "stages/dressing/extragirl/ExtraGirlDressingNextButton.h"

using engine::Handle;
using engine::Node;

void EnvironmentProm::SetRef() {
    _initialEmissions.clear();
    // One entry per system, 0 for a missing one, so that the two lists keep matching indices.
    for (auto& system : _particleSystems) _initialEmissions.push_back(system ? system->rateOverTime : 0);
}

float EnvironmentProm::K() const { return _djbuttonTop ? _djbuttonTop->LocalPosition().x : 0; }
// With the default 12, k = 3 gives 12 - 2 = 10: a higher k narrows the sway.
float EnvironmentProm::xRotMax() const { return _xRotMax + (K() / -6) * 4; }
// With the default 30, k = 3 gives 30 - 1.5 = 28.5.
float EnvironmentProm::speed() const { return std::max(MinSpeed, _speed + (K() / -6) * 3); }

void EnvironmentProm::OnEnable() {
    EnvironmentBase::OnEnable();
    // Callbacks that need the environment capture this handle and test it, since they may run
    // after the environment is gone.
    Handle<EnvironmentProm> self(this);
    for (ExtraDressingHost* host : {&boyDressing, &girlDressing}) {
        host->_sceneRoot = _environmentBase;
        host->_environment = Handle<EnvironmentBase>(this);
        host->AtHalfReturn = [] { OnMinistepScreen.Raise(); };
        // Either host resumes whichever stage is active at the return.
        host->OnReturned = [self] {
            if (self && self->_activeStage) self->_activeStage->ContinueStage();
        };
    }
    boyDressing._stageTemplate = _stageBoyDressing;
    girlDressing._stageTemplate = _stageExtraGirlDressing;
    listeners.push_back(PromBoyTapInteraction::OnTapToBoy.Subscribe([self](Node* boy) {
        // One dressing at a time: the tap is ignored while the other dressing is open.
        if (self && !self->girlDressing.IsOpen()) self->boyDressing.Open(boy);
    }));
    listeners.push_back(PromSharonTapInteraction::OnTapToSharon.Subscribe([self](Node* girl) {
        if (self && !self->boyDressing.IsOpen()) self->girlDressing.Open(girl);
    }));
    listeners.push_back(BoyDressingCompleteButton::OnBoyDressingCompleted.Subscribe([self] {
        if (self) self->boyDressing.Close();
    }));
    listeners.push_back(ExtraGirlDressingNextButton::OnGirlDressingCompleted.Subscribe([self] {
        if (self) self->girlDressing.Close();
    }));
    listeners.push_back(
        DressingBookController::OnClothesWorn.Subscribe([self](const std::vector<Handle<BoyClothPiece>>& worn) {
            // The event is shared by the whole class, so the figure changes only while this prom's
            // own dressing stage exists.
            if (self && self->boyDressing.Stage())
                if (auto* figure = self->_promDressedBoy.Get()) figure->OnClothesWorn(worn);
        }));
    listeners.push_back(
        ExtraGirlDressingBook::OnClothesWorn.Subscribe([self](const std::vector<Handle<ExtraGirlClothPiece>>& worn) {
            if (self && self->girlDressing.Stage())
                if (auto* figure = self->_promDressedGirl.Get()) figure->OnClothesWorn(worn);
        }));
    listeners.push_back(MiniStepManager::OnMinistepPanelDisappeared.Subscribe(
        engine::Bind(self, &EnvironmentProm::OnMinistepPanelDisappeared)));
    // The panel after a stage, and the step counter, live in the level's UI.
    listeners.push_back(PromStageBase::OnStageCompleted.Subscribe([] {
        if (auto* panel = MiniStepManager::Instance()) panel->OnStageCompleted();
    }));
    listeners.push_back(OnMinistepScreen.Subscribe([] {
        if (auto* steps = engine::SceneManager::FindObjectOfType<MiniStepsUI>()) steps->OnMinistepScreen();
    }));
}

void EnvironmentProm::OnDisable() {
    // Clearing the list ends the subscriptions; the next enable adds them anew and would otherwise
    // double them.
    listeners.clear();
    unlock.Kill();
    EnvironmentBase::OnDisable();
}

void EnvironmentProm::OnDestroy() {
    boyDressing.DestroyStage();
    girlDressing.DestroyStage();
}

void EnvironmentProm::OnDollMovedToEnvironment(bool isSecond) {
    EnvironmentBase::OnDollMovedToEnvironment(isSecond);
    OnMinistepScreen.Raise();
}

void EnvironmentProm::OnEnvironmentAction() {
    EnvironmentBase::OnEnvironmentAction();
    ActivateNextStage();
}

void EnvironmentProm::ActivateNextButton() { EnvironmentBase::ActivateNextButton(); }

void EnvironmentProm::ActivateNextStage() {
    if (_activeStageIndex >= static_cast<int>(_stages.size())) return;
    _activeStage = _stages[static_cast<size_t>(_activeStageIndex)];
    // Advanced before the stage starts, so the index is already right if the stage completes at
    // once; the error below thus counts stages from 1.
    ++_activeStageIndex;
    if (auto* stage = _activeStage.Get())
        stage->ActivateStage();
    else
        engine::Log::Error("[EnvironmentProm] stage " + std::to_string(_activeStageIndex) + " is missing");
}

void EnvironmentProm::OnMinistepPanelDisappeared() {
    if (_activeStageIndex < static_cast<int>(_stages.size())) ActivateNextStage();
}

void EnvironmentProm::Update() {
    if (IsJackActive) Dance(engine::Time::deltaTime);
}

void EnvironmentProm::Dance(float dt) {
    const float k = K();
    // At k = 3, once the amplifier has become 4, the sway moves 4 * 28.5 = 114 per second.
    xRot = dance::MoveTowards(xRot, _isIncreasing ? xRotMax() : -xRotMax(), dt * _speedAmplifier * speed());
    const float top = _maxY * k / 6;
    // The way down aims at -0.1, under the 0 tested below, so that the turn upwards is reached.
    yPos = dance::MoveTowards(yPos, _isIncreasingYPos ? top : -0.1f, dt * _speedAmplifier / speed());
    dance::PoseBoy(_boyCharacter.Get(), xRot, yPos * 0.5f);
    dance::PoseActiveDoll(xRot, yPos);
    dance::TurnSway(_isIncreasing, xRot, xRotMax());
    // The hop turns a little before its top: at k = 3 the top is 0.3 and the turn comes above
    // 0.285.
    if (_isIncreasingYPos && yPos > top * 0.95f)
        _isIncreasingYPos = false;
    else if (!_isIncreasingYPos && yPos < 0)
        _isIncreasingYPos = true;
    // The pose changes each frame, but the emission and the amplifier are refreshed at most once
    // per ParticleThrottle, so a knob move reaches them a moment late.
    if (_isLocked) return;
    _isLocked = true;
    dance::FollowKnob(_particleSystems, _initialEmissions, k);
    _speedAmplifier = k + 1;
    unlock = engine::CallAfter(*this, ParticleThrottle, [](EnvironmentProm& self) { self._isLocked = false; });
}
