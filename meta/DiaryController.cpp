#include "meta/DiaryController.h"

#include "engine/core/Log.h"
#include "engine/core/Node.h"
#include "engine/tween/Tween.h"
#include "framework/GameConfig.h"
#include "framework/GameManagerBase.h"
#include "framework/PlayerPrefManagerBase.h"
#include "levelflow/CameraManager.h"
#include "levelflow/LevelManager.h"
#include "levelflow/StageDebug.h"
#include "meta/EnvironmentSaver.h"
#include "meta/MemoryContainer.h"

void DiaryController::OnEnable() {
    engine::Handle<DiaryController> self(this);
    levelInit = LevelManager::OnLevelInit.Subscribe([self] {
        if (self) self->OnLevelInit();
    });
    captureCompleted = LevelManager::OnScreenShotCaptureCompleted.Subscribe(
        [self](engine::Handle<EnvironmentSaver> saver, eEnvironments environment) {
            if (self) self->OnScreenShotCaptureCompleted(saver, environment);
        });
    environmentSkip = StageDebug::OnEnvironmentSkip.Subscribe([self](int environment) {
        if (self) self->OnEnvironmentSkip(environment);
    });
    // On the first launch the first level is built at once and the diary stays closed.
    if (TulvoSDK::PlayerPrefManagerBase::HighScoreLevel() != 1) OnEventsSet.Raise();
}

void DiaryController::OnDisable() {
    levelInit = {};
    captureCompleted = {};
    environmentSkip = {};
}

void DiaryController::OnEnvironmentSkip(int environment) {
    if (environment < 0 || environment >= EnumCount<eEnvironments>()) {
        engine::Log::Warning("[DiaryController] no memory " + std::to_string(environment) + " to skip to");
        return;
    }
    TulvoSDK::PlayerPrefManagerBase::SetUnlockedEnvironments(environment);
    for (auto* memory : GetNode()->GetComponentsInChildren<MemoryContainer>(true))
        if (static_cast<int>(memory->environmentType) == environment) {
            memory->SetMemoryAsActive();
            return;
        }
    MemoryContainer::StartMemory(environment);
}

void DiaryController::OnLevelInit() { open = false; }

void DiaryController::OnScreenShotCaptureCompleted(engine::Handle<EnvironmentSaver> saver, eEnvironments environment) {
    open = true;
    OnEventsSet.Raise();  // shown again for the next level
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
