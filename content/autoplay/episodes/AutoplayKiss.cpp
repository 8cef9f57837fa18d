/*
 * Presses the kiss meter through the shared player until the meter marks itself done, then says
 * once how many presses that took. Tick's result decides who acts next: true keeps the turn here,
 * false leaves it to the generic moves.
 */
#include "content/autoplay/episodes/AutoplayKiss.h"

#include <memory>
#include <string>

#include "engine/core/Node.h"
#include "environments/TapInteraction.h"
#include "environments/kiss/EnvironmentKissRobert.h"
#include "environments/kiss/TapToKissRobert.h"

namespace {

constexpr float PoppedUp = 0.99f;  // the notification's scale once shown

}  // namespace

void AutoplayKiss::Register() {
    AutoplayEnvironment::Register(eEnvironments::KissRobert, [] { return std::make_unique<AutoplayKiss>(); });
}

bool AutoplayKiss::Tick(AutoplayEnvironment& player, EnvironmentBase& environment, double) {
    auto* kiss = dynamic_cast<EnvironmentKissRobert*>(&environment);
    TapToKissRobert* meter = kiss ? kiss->_tapToKissRobert.Get() : nullptr;
    if (!meter) return false;
    if (meter->_isDone) {
        if (!reported) AutoplayEnvironment::Say("kiss after " + std::to_string(presses) + " presses");
        reported = true;
        // The notification takes its tap once it has popped up; the phone and the next button follow.
        auto* notification = kiss->_pubPhoneNotification.Get();
        // At a scale of 0.5 this holds the turn, so the tap is not spent too early. From 0.99 on,
        // or when the notification is missing or not armed, it returns false.
        return notification && notification->IsArmed() && notification->GetNode()->LocalScale().x < PoppedUp;
    }
    if (!meter->IsListening()) return false;
    if (!player.IsBusy()) {
        player.Press("press the kiss meter");
        ++presses;
    }
    // A busy player still holds the turn but adds nothing to presses, so the number equals the
    // presses requested.
    return true;
}
