#pragma once
// The streamer photo: the photo interaction alone; once the photo's likes are counted, the next button
// follows Game.EnvironmentStage.DelayToCompleteButton later.
#include "engine/core/Event.h"
#include "environments/EnvironmentBase.h"

class EnvironmentStreamerPhoto : public EnvironmentBase {
protected:
    void OnEnable() override;  // listens to PhotoInteraction::OnPhotoCaptured
    void OnDisable() override;

private:
    engine::Subscription photoCaptured;
};
