#pragma once
// The kiss meter: the doll and Robert sit together; bubbles, 0.5 s later the star trail, 4.25 s after
// it more bubbles, then the meter (TapToKissRobert). DelayAfterKiss after the kiss the phone's
// notification pops up; the sent message brings the next button.
#include <vector>

#include "engine/anim/ParticleSystem.h"
#include "engine/core/Handle.h"
#include "engine/tween/Tween.h"
#include "environments/EnvironmentBase.h"
#include "levelflow/helpers/PopupSpawner.h"

class TapInteraction;
class TapToKissRobert;

class EnvironmentKissRobert final : public EnvironmentBase {
public:
    static constexpr float StarTrailDelay = 0.5f;    // seconds from the first bubbles to the star trail
    static constexpr float AfterStarsDelay = 4.25f;  // seconds from the star trail to the next bubbles

    // Template data
    engine::Handle<PopupSpawner> _beforeStarsPopups;
    engine::Handle<PopupSpawner> _afterStarsPopups;
    engine::Handle<engine::ParticleSystem> _starTrail;
    engine::Handle<TapToKissRobert> _tapToKissRobert;
    engine::Handle<TapInteraction> _pubPhoneNotification;  // the phone message's notification

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnEnvironmentAction() override;

private:
    void OnBeforeStarsPopupsDone();
    void OnAfterStarPopupsDone();
    void OnKissed();
    void OnMessageSend();

    std::vector<engine::Subscription> listeners;
    std::vector<engine::Tween> pending;  // delayed steps, killed with the environment
};
