#pragma once
// The scripted player at the foam party: the foam machine and the next button are the generic moves';
// once Jack plays it drags the DJ knob until the slider has asked for the next button, then prints
// "autoplay: knob dragged".
#include "content/autoplay/AutoplayEnvironment.h"

class AutoplayFoamParty final : public AutoplayEpisode {
public:
    static void Register();
    bool Tick(AutoplayEnvironment& player, EnvironmentBase& environment, double now) override;

private:
    int drags = 0;
    bool reported = false;
};
