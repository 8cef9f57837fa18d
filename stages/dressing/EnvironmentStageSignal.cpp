/*
 * Gives callers one way to hear that the environment stage has started, choosing the event source
 * at compile time by whether the environment stage's header exists. The fallback filters stage
 * activations and skips an empty handler.
 */
#include "stages/dressing/EnvironmentStageSignal.h"

#if __has_include("environments/StageEnvironments.h")
#include "environments/StageEnvironments.h"
#define GAME_HAVE_STAGE_ENVIRONMENTS 1
#else
#include "framework/GameEnums.h"
#include "levelflow/LevelManager.h"
#endif

engine::Subscription EnvironmentStageSignal::Subscribe(std::function<void()> handler) {
#ifdef GAME_HAVE_STAGE_ENVIRONMENTS
    return StageEnvironments::OnEnvironmentStage.Subscribe(std::move(handler));
#else
    return LevelManager::OnStageActivated.Subscribe([handler = std::move(handler)](eStages stage) {
        if (stage == eStages::Environment && handler) handler();
    });
#endif
}
