#pragma once
// The scripted player in the summer, the skiing, the park and the two photo shoots. The generic moves
// tap each prop as its turn comes (the glass, then the ring; the cable car; the photo) and the next
// button once it opens; these moves hold the player's turn while the episode is busy on its own (the
// car rides, the dog walks, the likes count), reporting it as progress so that neither the stuck check
// nor the debug key steps in while nothing needs a tap.
#include "content/autoplay/AutoplayEnvironment.h"

class AutoplayOutings final : public AutoplayEpisode {
public:
    static void Register(eEnvironments environment);  // Summer, Skiing, Park, Vetrin or StreamerPhoto

    bool Tick(AutoplayEnvironment& player, EnvironmentBase& environment, double now) override;

    static bool IsBusy(EnvironmentBase& environment);  // something moves or counts without a tap
};
