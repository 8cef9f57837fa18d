#include "environments/EnvironmentBase.h"

#include "engine/core/Log.h"
#include "engine/tween/Tween.h"
#include "framework/GameConfig.h"
#include "framework/GameManagerBase.h"
#include "levelflow/CameraManager.h"
#include "levelflow/LevelManager.h"
#include "levelflow/NextStageButton.h"
#include "shell/GameTest.h"
#include "stages/dressing/DollMoveToEnvironment.h"

void EnvironmentBase::OnEnable() {
    engine::Handle<EnvironmentBase> self(this);
    listeners.push_back(TulvoSDK::GameManagerBase::OnGameReset.Subscribe([self] {
        if (self) self->OnGameReset();
    }));
    listeners.push_back(DollMoveToEnvironment::OnDollMovedToEnvironment.Subscribe([self](bool isSecond) {
        if (self) self->OnDollMovedToEnvironment(isSecond);
    }));
    listeners.push_back(LevelManager::OnEnvironmentStageSecond.Subscribe([self] {
        if (self) self->OnEnvironmentStageSecond();
    }));
    listeners.push_back(NextStageButton::OnCaptureClick.Subscribe([self] {
        if (self) self->OnCaptureClick();
    }));
}

void EnvironmentBase::OnDisable() { listeners.clear(); }

const EnvironmentStageVars* EnvironmentBase::environmentStageVars() const {
    auto* config = TulvoSDK::GameConfig::Instance();
    return config ? &config->Game.EnvironmentStage : nullptr;
}

engine::Node* EnvironmentBase::GetDollTargetPos() {
    bool second = IsMoved;
    engine::Node* place = (second && DollTargetPosSecond) ? DollTargetPosSecond.Get() : DollTargetPos.Get();
    engine::Node* stand = (second && CameraTargetPosSecond) ? CameraTargetPosSecond.Get() : CameraTargetPos.Get();
    if (auto* cameras = CameraManager::Instance(); cameras && stand) cameras->SetEnvironmentTarget(stand);
    IsMoved = true;
    return place ? place : GetNode();
}

void EnvironmentBase::OnDollMovedToEnvironment(bool isSecond) {
    const auto* vars = environmentStageVars();
    float delay = vars ? vars->DelayAutoInteraction : 1.0f;
    engine::Tween::DelayedCall(
        delay,
        [self = engine::Handle<EnvironmentBase>(this), isSecond] {
            if (!self) return;
            if (isSecond)
                self->OnSecondEnvironmentAction();
            else
                self->OnEnvironmentAction();
        },
        true);
}

void EnvironmentBase::OnEnvironmentAction() {
    if (HasInteraction)
        for (auto& zone : InteractionZones)
            if (zone) zone->SetActive(true);
    OnEnvironmentActions.Raise();
}

void EnvironmentBase::ActivateNextButton() { LevelManager::OnStageReadyToPass.Raise(); }

void EnvironmentBase::ActivateNextButtonOnSecond() { LevelManager::OnStageReadyToPass.Raise(); }

void EnvironmentBase::OnCaptureClick() {
    if (MyAdGo) Kesh::GameTest::MySetActive(MyAdGo.Get(), false);
    if (auto* button = NextButton.Get()) button->SetLocalScale(glm::vec3(0));
    engine::Log::Error("设置居中完成");
}
