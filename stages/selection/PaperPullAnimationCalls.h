#pragma once
// Sits on a paper-background animator: its clip's SetDollToOutfit event hands over to the connected
// figure after Game.DollSelectionStage.DelayAfterPullToOutfit (the doll, or the boy when no doll is
// connected), raises OnBackgroundPulled and hides its own object, the paper.
#include "engine/anim/AnimationEvent.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Handle.h"

class DollController;
class SelectionBoy;

class PaperPullAnimationCalls final : public engine::Behaviour, public engine::AnimationEventReceiver {
public:
    static inline engine::Event<> OnBackgroundPulled;  // the paper is gone; the figure takes over

    // Scene wiring: one of the two is set
    engine::Handle<DollController> _connectedDoll;
    engine::Handle<SelectionBoy> _connectedBoy;

    void SetDollToOutfit();

protected:
    void Awake() override;  // registers "SetDollToOutfit"
};
