#pragma once
// The girl friend's dressing: a stage outside the level's stage list that the prom makes from its own
// template when the player taps her, activates, listens to and destroys. Her figure stands ready, her
// book slides in by itself, and her next button is ready after the first placed piece.
#include "engine/core/Event.h"
#include "engine/core/Handle.h"
#include "engine/core/Node.h"
#include "levelflow/level/StageBase.h"
#include "levelflow/level/StageEvents.h"

class StageExtraGirlDressing : public StageBase {
public:
    static inline engine::Event<>& OnStageExtraGirlDressing =
        StageEvents::OnStageExtraGirlDressing;  // the stage has activated

    // Scene wiring
    engine::Handle<engine::Node> TargetGirl;  // her body: parent of every placed piece

    void ActivateStage() override;  // also registers as RefManager's selected girl
    void DeactivateStage() override { SetIsActive(false); }
};
