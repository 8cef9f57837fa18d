/*
 * Looks up the level's environment type in the configuration, instantiates its template under this
 * stage, then passes it to the level manager and the camera before announcing the stage.
 */
#include "environments/StageEnvironments.h"

#include "engine/core/building/Templates.h"
#include "engine/core/common/Log.h"
#include "environments/EnvironmentBase.h"
#include "framework/config/GameConfig.h"
#include "levelflow/camera/CameraManager.h"
#include "levelflow/level/LevelManager.h"

void StageEnvironments::ActivateStage() {
    SetIsActive(true);
    auto* level = LevelManager::Instance();
    auto* config = TulvoSDK::GameConfig::Instance();
    EnvironmentBase* environment = nullptr;
    if (level && config) {
        auto it = config->Assets.Environments.find(level->ActiveEnvironmentType);
        engine::Node* made = it == config->Assets.Environments.end()
                                 ? nullptr
                                 : engine::Templates::Instantiate(it->second.Environment, GetNode());
        // Inactive children are searched too, so an environment saved inactive is found. A missing
        // record, a failed template or a missing component all end as null, which is logged and
        // still handed to the level manager.
        environment = made ? made->GetComponentInChildren<EnvironmentBase>(true) : nullptr;
        if (!environment)
            engine::Log::Error("[StageEnvironments] no environment for " + EnumName(level->ActiveEnvironmentType));
        level->SetActiveEnvironment(environment);
    }
    if (auto* cameras = CameraManager::Instance()) {
        cameras->SwitchCamera(CameraManager::eCameras::EnvironmentMoveCamera, false);
        if (environment) cameras->SetEnvironmentTarget(environment->GetNode());
    }
    // Raised last, so listeners run after the level manager and the camera have been set up.
    OnEnvironmentStage.Raise();
}
