#pragma once
// The scripted player in Halloween, the fortune teller, the proposal, the romantic dinner, the
// birthday party, the vet, the second pub and the sad home. The generic moves tap each armed prop (the
// hand twice, as it re-arms) and the next button; these moves press each clothing reveal once it waits
// for the press ("autoplay: press the reveal"), swipe down in the sad home until the paper is pulled
// ("autoplay: swipe down"), and hold the player's turn until the next button shows, reporting progress
// while the episode moves on its own so that neither the stuck check nor the debug key steps in.
#include "content/autoplay/AutoplayEnvironment.h"

class AutoplayLateEpisodes final : public AutoplayEpisode {
public:
    static void Register(eEnvironments environment);

    bool Tick(AutoplayEnvironment& player, EnvironmentBase& environment, double now) override;
    bool TickLocked(AutoplayEnvironment& player, double now) override;

private:
    static bool PressReveal(AutoplayEnvironment& player);
    double lastReport = 0;
};
