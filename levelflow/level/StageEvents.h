#pragma once
// The stage and carry events that the level flow hears from the layers above it (stages, meta). They
// live here so levelflow needs no header of theirs; each raising class keeps its own name for the
// event as an alias (StageDressing::OnDressingStage is StageEvents::OnDressingStage).
#include "engine/core/Event.h"

struct StageEvents {
    static inline engine::Event<bool> OnDollMovedToEnvironment;  // isSecond: she hangs at the second place
    static inline engine::Event<> OnDressingStage;               // the girl's dressing stage has activated
    static inline engine::Event<> OnBackgroundPull;    // the chosen doll is in the middle; the paper can be pulled
    static inline engine::Event<> OnStageBoyDressing;  // the boy's dressing stage has activated
    static inline engine::Event<> OnStageExtraGirlDressing;  // the girl friend's dressing stage has activated
    static inline engine::Event<> OnBoyStageReadyToPass;     // the boy wears enough to be passed
    static inline engine::Event<> OnGirlStageReadyToPass;    // after every placement on the girl friend
    static inline engine::Event<> OnClaimCaptureClick;       // the stage-end claim: two frames before the snapshot
};
