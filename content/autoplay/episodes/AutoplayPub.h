#pragma once
// The scripted player's moves in the pub: it pours from the bottles in turn (red, blue, yellow, ...)
// so the drink is mixed; the shelf, the glass, a straw, the notification, the phone and the next button
// are the generic moves' taps.
#include "content/autoplay/AutoplayEnvironment.h"

class AutoplayPub final : public AutoplayEpisode {
public:
    bool Tick(AutoplayEnvironment& player, EnvironmentBase& environment, double now) override;

private:
    int pours = 0;
};
