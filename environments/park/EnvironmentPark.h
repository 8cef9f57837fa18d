#pragma once
// The park: a duck swims along its path (mirrored while it swims in +x), the doll greets the day in
// bubbles, and then the dog goes for its walk; at the end of the dog's first path the doll remarks how
// happy it looks, and the next button follows 1 s after those bubbles have closed.
#include "engine/core/Handle.h"
#include "engine/core/Node.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Tween.h"
#include "environments/EnvironmentBase.h"
#include "levelflow/helpers/PopupSpawner.h"

class EnvironmentParkDogWalk;

class EnvironmentPark final : public EnvironmentBase {
public:
    static constexpr float NextButtonDelay = 1;  // seconds after the happy bubbles have closed

    // Template data
    engine::Handle<engine::SpriteRenderer> _duck;
    engine::Handle<engine::Node> _splineFollower;  // moved along the duck's path by its follower
    engine::Handle<PopupSpawner> _popupLooksHappy;
    engine::Handle<PopupSpawner> _popupGreatDay;
    engine::Handle<EnvironmentParkDogWalk> _environmentPark;  // the dog walk
    float _delayToDogWalk = 1;                                // seconds after the greeting has closed

    // State
    float _previousPos = 0;  // the duck's last x

    // Commands
    void PlayLooksHappy();  // the dog's first path end; once

protected:
    void OnEnable() override;  // the duck's last x starts where it is, not at 0
    void OnEnvironmentAction() override;
    void LateUpdate() override;  // the duck, after its follower has moved this frame

private:
    bool looksHappyPlayed = false;
};
