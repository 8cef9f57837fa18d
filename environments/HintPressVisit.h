#pragma once
// One stop of a hint hand that walks a row of targets: 0.25 s to 0.25 in front of the target's local
// position, a press to scale 0.75 and back (0.35 s each, out-sine), each followed by a 0.2 s pause,
// then `next` (which usually starts the visit to the following target).
#include <functional>

#include "engine/core/Handle.h"
#include "engine/core/Node.h"
#include "engine/tween/Sequence.h"

engine::Sequence HintPressVisit(const engine::Handle<engine::Node>& hand, const engine::Node& target,
                                std::function<void()> next);
