#pragma once
// The environment stage of a level: creates the level's environment from its configuration record,
// hands it to the level manager and moves the camera to it. It has no deactivation of its own, so the
// environment keeps running while a later stage of the level is active.
#include "engine/core/Event.h"
#include "levelflow/level/StageBase.h"

class StageEnvironments final : public StageBase {
public:
    static inline engine::Event<> OnEnvironmentStage;  // the environment exists; the doll carry starts

    void ActivateStage() override;
};
