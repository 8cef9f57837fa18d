#pragma once
// The summer props' hop into a slot: the prop goes under the slot (its world pose kept), then turns to
// local rotation zero and makes one local jump to zero together, both over
// Game.EnvironmentStage.JumpTween (its record's defaults without the asset).
#include <functional>

#include "engine/core/Node.h"
#include "engine/tween/Sequence.h"

class SlotJump final {
public:
    // onLanded runs when the jump ends; a missing prop or slot jumps nowhere and calls nothing.
    static engine::Sequence Into(engine::Node* prop, engine::Node* slot, std::function<void()> onLanded);
};
