#pragma once
// "The environment stage has started": StageEnvironments::OnEnvironmentStage where the environment stage
// exists, else the level manager's activation of an Environment stage, which follows it in the same call.
#include <functional>

#include "engine/core/Event.h"

class EnvironmentStageSignal final {
public:
    [[nodiscard]] static engine::Subscription Subscribe(std::function<void()> handler);
};
