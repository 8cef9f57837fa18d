#pragma once
// One of the prom's stages, run in turn by EnvironmentProm: ActivateStage when its turn comes,
// ContinueStage when a dressing opened from it has returned, CompleteStage when it is done (the
// mini-step panel follows, at most twice a level).
#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"

class PromStageBase : public engine::Behaviour {
public:
    static inline engine::Event<> OnStageCompleted;

    virtual void ActivateStage() {}
    virtual void ContinueStage() {}
    virtual void CompleteStage() { OnStageCompleted.Raise(); }
};
