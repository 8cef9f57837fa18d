#pragma once
// Sits on each hand's animator node and turns the clips' animation events into controller calls:
// "Holded" is the hold moment (the stored callbacks run), "ResetHand" ends the release (hands go home).
#include "engine/anim/AnimationEvent.h"
#include "engine/core/Behaviour.h"

class HandAnimatorCals final : public engine::Behaviour, public engine::AnimationEventReceiver {
public:
    void Holded();
    void ResetHand();

protected:
    void Awake() override;  // registers both events (and "Released", the same as ResetHand)
};
