#include "meta/DiaryController.h"

#include "engine/tween/Tween.h"
#include "framework/GameConfig.h"
#include "framework/GameManagerBase.h"
#include "levelflow/CameraManager.h"
#include "levelflow/LevelManager.h"
#include "meta/EnvironmentSaver.h"

void DiaryController::OnEnable() {
    engine::Handle<DiaryController> self(this);
    levelInit = LevelManager::OnLevelInit.Subscribe([self] {
        if (self) self->OnLevelInit();
    });
    captureCompleted = LevelManager::OnScreenShotCaptureCompleted.Subscribe(
        [self](engine::Handle<EnvironmentSaver> saver, eEnvironments environment) {
            if (self) self->OnScreenShotCaptureCompleted(saver, environment);
        });
    OnEventsSet.Raise();
}

void DiaryController::OnDisable() {
    levelInit = {};
    captureCompleted = {};
}

void DiaryController::OnLevelInit() { open = false; }

void DiaryController::OnScreenShotCaptureCompleted(engine::Handle<EnvironmentSaver> saver, eEnvironments environment) {
    open = true;
    _activeEnvironment = environment;
    if (auto* level = LevelManager::Instance()) level->IsDiaryLock = true;
    engine::Tween::DelayedCall(
        CarrySeconds,
        [self = engine::Handle<DiaryController>(this)] {
            if (self) self->OnEnvironmentPlaced();
        },
        true);
}

void DiaryController::OnEnvironmentPlaced() {
    if (auto* cameras = CameraManager::Instance()) cameras->ResetEnvironmentTarget();
    if (auto* game = TulvoSDK::GameManagerBase::Instance()) game->ResetGame();
    float unlock = 1.5f;
    if (auto* config = TulvoSDK::GameConfig::Instance()) unlock = config->Game.Diary.MemoryUnlockDuration;
    engine::Tween::DelayedCall(
        unlock,
        [self = engine::Handle<DiaryController>(this)] {
            if (self) self->OnMemoryUnlocked();
        },
        true);
}

void DiaryController::OnMemoryUnlocked() {
    if (auto* level = LevelManager::Instance()) level->IsDiaryLock = false;
}
