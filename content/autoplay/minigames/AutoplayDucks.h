#pragma once
// The scripted player's moves in the amusement park: the starter duck, the mini-step panel and the
// next button are the generic moves' taps; here it shoots the ducks whose value shows (never a bomb),
// prints "autoplay: ducks shot N score S" when the time is over, and swipes the cutout boards to the
// left, one change at a time, until the next button has been asked for.
#include "content/autoplay/AutoplayEnvironment.h"

class AutoplayDucks final : public AutoplayEpisode {
public:
    bool Tick(AutoplayEnvironment& player, EnvironmentBase& environment, double now) override;

private:
    bool reported = false;
};
