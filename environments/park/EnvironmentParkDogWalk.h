#pragma once
// The park's dog walk: at the episode start the level's dog goes under the waddling rotator, and once
// the park starts the walk the walker follows its paths in turn (path index mod count), for as long as
// the scene lives. At each path end the walker stands at the start of its next path, the waddle stops,
// and the next walk starts 2 s later. The first path end has the park play its happy bubbles.
#include <glm/vec3.hpp>
#include <vector>

#include "engine/anim/SplineFollower.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Handle.h"
#include "engine/routine/Routine.h"
#include "engine/tween/Tween.h"
#include "framework/motion/Mover.h"
#include "framework/motion/Rotator.h"

class EnvironmentParkDogWalk final : public engine::Behaviour {
public:
    static constexpr float RestSeconds = 2;  // the stop at each path end

    // Template data
    engine::Handle<engine::SplineFollower> _splineFollower;  // the walker; waits until the first walk
    std::vector<std::vector<glm::vec3>> _paths;              // world points, two or more each
    engine::Handle<TulvoSDK::Rotator> _rotator;              // the waddle; the dog rides on its node
    engine::Handle<TulvoSDK::Mover> _mover;                  // optional

    // State
    int _pathIndex = 0;  // path ends reached

    // Commands
    void StartWalk();  // follows the current path; without paths, the happy bubbles at once

    // Queries
    bool IsWalking() const { return _splineFollower && _splineFollower->follow; }
    int CurrentPath() const;  // the path the walker is on, or -1 without paths

protected:
    void OnEnable() override;  // the first path, not followed yet; listens to the episode start
    void OnDisable() override;

private:
    void TakeDog();
    void PathEnded();
    void PlayLooksHappy();
    static engine::Routine RestartAtEndOfFrame(engine::Handle<EnvironmentParkDogWalk> self);

    engine::Tween nextWalk;
    engine::Subscription actions;
    engine::Subscription endReached;
};
