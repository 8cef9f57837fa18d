#pragma once
// The scripted player at the surfboard rental and at surfing.
//   Rental: once the boards are armed it chooses one ("board <i> chosen") and waits for the next button,
//   so no other board is tapped meanwhile; the boy, the panel and the next button are the generic
//   moves', the boy's dressing the dressing player's.
//   Surfing: it waits for the joystick (reporting the wait as progress), then holds it at full
//   deflection until the ride is done ("ride done").
#include "content/autoplay/AutoplayEnvironment.h"

class AutoplaySurf final : public AutoplayEpisode {
public:
    static void Register();
    bool Tick(AutoplayEnvironment& player, EnvironmentBase& environment, double now) override;

private:
    bool TickRental(AutoplayEnvironment& player, EnvironmentBase& environment);
    bool TickSurfing(AutoplayEnvironment& player, EnvironmentBase& environment);

    bool chosen = false;
    bool rideReported = false;
};
