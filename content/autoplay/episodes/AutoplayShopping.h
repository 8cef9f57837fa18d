#pragma once
// The scripted player in the shop: a priced bag, then a free pair of shoes, then the purchase button.
#include "content/autoplay/AutoplayEnvironment.h"

class AutoplayShopping final : public AutoplayEpisode {
public:
    static void Register();
    bool Tick(AutoplayEnvironment& player, EnvironmentBase& environment, double now) override;

private:
    bool bagTapped = false;
    bool shoesTapped = false;
    bool purchaseTapped = false;
};
