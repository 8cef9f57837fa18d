#pragma once
// The summer: after a greeting bubble the doll drinks a lemonade and then rides a swim ring away; the
// ring's departure ends the episode with the delayed next button. The glass and the ring are armed by
// this script (both are connected interactions), each when the step before it is over.
#include "engine/core/Event.h"
#include "engine/core/Handle.h"
#include "environments/EnvironmentBase.h"
#include "environments/summer/Lemonade.h"
#include "environments/summer/RingController.h"
#include "levelflow/helpers/PopupController.h"

class EnvironmentSummer final : public EnvironmentBase {
public:
    static constexpr float GreetingDelay = 0.25f;  // seconds from the episode start to the greeting
    static constexpr float BubbleLinger = 0.75f;   // seconds a finished bubble stays open
    static constexpr float RingDelay = 0.5f;       // seconds from OnLemonadeDrinked to the ring's arming

    // Template data
    engine::Handle<PopupController> _popup;  // the greeting
    engine::Handle<Lemonade> _lemonade;
    engine::Handle<RingController> _ring;

protected:
    void OnEnable() override;  // listens to the glass and the ring
    void OnDisable() override;
    void OnEnvironmentAction() override;

private:
    void GreetingFinished();

    engine::Subscription drinked;
    engine::Subscription jumpedToRing;
};
