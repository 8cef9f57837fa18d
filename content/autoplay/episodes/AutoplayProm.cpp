/*
 * Drags the knob up to three times, each time the player is free, and keeps the turn for as long
 * as Jack is active and the knob is shown and not held down.
 */
#include "content/autoplay/episodes/AutoplayProm.h"

#include <memory>

#include "content/moves/EnvironmentMoves.h"
#include "engine/core/Node.h"
#include "environments/prom/EnvironmentProm.h"
#include "environments/prom/PromSpeedController.h"

void AutoplayProm::Register() {
    AutoplayEnvironment::Register(eEnvironments::PromNight, [] { return std::make_unique<AutoplayProm>(); });
}

bool AutoplayProm::Tick(AutoplayEnvironment& player, EnvironmentBase& environment, double) {
    auto* prom = dynamic_cast<EnvironmentProm*>(&environment);
    engine::Node* knob = prom ? prom->_djbuttonTop.Get() : nullptr;
    auto* controller = knob ? knob->GetComponent<PromSpeedController>() : nullptr;
    // A controller can only come from a found prom and knob, so testing it first makes the two
    // dereferences after it valid.
    if (!controller || !prom->IsJackActive || !knob->ActiveInHierarchy() || controller->_isMouseDown) return false;
    if (player.IsBusy() || drags >= 3) return true;
    ++drags;
    // The counter is already raised here, so drags 1, 2 and 3 slide by +KnobSlide, -KnobSlide and
    // +KnobSlide.
    player.Move("drag " + knob->Name(), moves::SlideKnob(*knob, drags % 2 ? moves::KnobSlide : -moves::KnobSlide));
    return true;
}
