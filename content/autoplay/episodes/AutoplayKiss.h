#pragma once
// The scripted player at the kiss meter: while the meter listens it presses once a step ("autoplay:
// press the kiss meter"), faster than the meter drains, and once the kiss is under way prints
// "autoplay: kiss after <n> presses"; the notification, the phone and the next button are the generic
// moves'.
#include "content/autoplay/AutoplayEnvironment.h"

class AutoplayKiss final : public AutoplayEpisode {
public:
    static void Register();
    bool Tick(AutoplayEnvironment& player, EnvironmentBase& environment, double now) override;

private:
    int presses = 0;
    bool reported = false;
};
