/*
 * Collects the armed bottles afresh on each tick and taps one of them, moving on by one with each
 * pour.
 */
#include "content/autoplay/episodes/AutoplayPub.h"

#include <vector>

#include "engine/core/Node.h"
#include "environments/EnvironmentBase.h"
#include "environments/pub/EnvironmentPubBottle.h"

bool AutoplayPub::Tick(AutoplayEnvironment& player, EnvironmentBase& environment, double) {
    std::vector<EnvironmentPubBottle*> armed;
    for (auto* bottle : environment.GetNode()->GetComponentsInChildren<EnvironmentPubBottle>(false))
        if (bottle->IsArmed()) armed.push_back(bottle);
    // This return also keeps the modulo below from dividing by zero. With three armed, pours 0 to
    // 3 pick indexes 0, 1, 2, 0.
    if (armed.empty()) return false;
    player.Tap(armed[static_cast<size_t>(pours++) % armed.size()]->GetNode());
    return true;
}
