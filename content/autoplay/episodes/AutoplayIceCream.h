#pragma once
// The scripted player at the ice cream. The generic moves tap the cup, the spatula each time it
// re-arms and the least tapped topping (so three different ones); these moves tap the candy stick
// ("autoplay: candy stick added") and hold the player's turn while the scoops fill the cup and the
// bubbles play, reporting progress so that neither the stuck check nor the debug key steps in.
#include "content/autoplay/AutoplayEnvironment.h"

class AutoplayIceCream final : public AutoplayEpisode {
public:
    static void Register();

    bool Tick(AutoplayEnvironment& player, EnvironmentBase& environment, double now) override;

private:
    double lastReport = 0;
    bool stickAdded = false;
};
