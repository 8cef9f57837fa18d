#include "meta/MemoryContainer.h"

#include "engine/core/SceneManager.h"
#include "framework/GameManagerBase.h"
#include "levelflow/CameraManager.h"
#include "levelflow/LevelManager.h"
#include "levelflow/TransitionController.h"
#include "levelflow/TutorialManager.h"

bool MemoryContainer::Start(eEnvironments environment, engine::Node* picture) {
    auto* game = TulvoSDK::GameManagerBase::Instance();
    if (game && game->GameState == TulvoSDK::eGameState::Playing) return false;
    auto* level = LevelManager::Instance();
    if (level) level->ActiveEnvironmentType = environment;
    if (game) game->StartGame();
    if (auto* tutorial = TutorialManager::Instance()) tutorial->CloseTutorial();
    TransitionController::OnTransitionStarted.Raise();
    if (auto* cameras = CameraManager::Instance(); cameras && picture)
        cameras->SetMemoryCamera(picture);
    else if (level)
        level->Init();  // no camera to blend: the level is built at once
    return true;
}

void MemoryContainer::SetMemoryAsActive() { Start(environmentType, MemoryPicture ? MemoryPicture.Get() : GetNode()); }

bool MemoryContainer::StartMemory(int memory) {
    if (!IsDefinedEnum<eEnvironments>(memory)) return false;
    auto environment = static_cast<eEnvironments>(memory);
    for (auto* container : engine::SceneManager::FindObjectsOfType<MemoryContainer>(true)) {
        if (container->environmentType == environment) {
            auto* game = TulvoSDK::GameManagerBase::Instance();
            if (game && game->GameState == TulvoSDK::eGameState::Playing) return false;
            container->SetMemoryAsActive();
            return true;
        }
    }
    return Start(environment, nullptr);
}
