#pragma once
// The scripted player at the prom: once Jack plays it drags the DJ knob to the right; the boy, Sharon,
// the panel's continue button and the next button are the generic moves', their dressings the
// dressing player's.
#include "content/autoplay/AutoplayEnvironment.h"

class AutoplayProm final : public AutoplayEpisode {
public:
    static void Register();
    bool Tick(AutoplayEnvironment& player, EnvironmentBase& environment, double now) override;

private:
    int drags = 0;
};
