/*
 * Drags the knob back and forth until its controller reports the mouse down, then returns false so
 * that the generic moves take over.
 */
#include "content/autoplay/episodes/AutoplayFoamParty.h"

#include <memory>

#include "content/moves/EnvironmentMoves.h"
#include "engine/core/Node.h"
#include "environments/foamparty/EnvironmentFoamParty.h"
#include "environments/prom/PromSpeedController.h"

namespace {

constexpr int MaxDrags = 3;

}  // namespace

void AutoplayFoamParty::Register() {
    AutoplayEnvironment::Register(eEnvironments::FoamParty, [] { return std::make_unique<AutoplayFoamParty>(); });
}

bool AutoplayFoamParty::Tick(AutoplayEnvironment& player, EnvironmentBase& environment, double) {
    auto* party = dynamic_cast<EnvironmentFoamParty*>(&environment);
    engine::Node* knob = party ? party->_jackTop.Get() : nullptr;
    auto* controller = knob ? knob->GetComponent<PromSpeedController>() : nullptr;
    // A null party or knob leaves controller null, so both are valid past this test.
    if (!controller || !party->_isJackActive || !knob->ActiveInHierarchy()) return false;
    if (controller->_isMouseDown) {
        if (!reported) AutoplayEnvironment::Say("knob dragged");
        reported = true;
        return false;  // the next button follows: the generic moves tap it
    }
    // Returning true holds the generic moves back while a drag runs, or after the last one.
    if (player.IsBusy() || drags >= MaxDrags) return true;
    ++drags;
    // drags is already counted up: the first and third go by +KnobSlide, the second by -KnobSlide.
    player.Move("drag " + knob->Name(), moves::SlideKnob(*knob, drags % 2 ? moves::KnobSlide : -moves::KnobSlide));
    return true;
}
