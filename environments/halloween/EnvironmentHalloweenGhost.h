#pragma once
// The ghost that floats past the haunted house: after _ghostMoveDelay it glides to its first point in
// half of _ghostPositionChangeDuration, turns about, glides on to the second in the other half, and
// says boo; the callback follows the boo.
#include <functional>

#include "engine/anim/ParticleSystem.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "engine/core/Node.h"

class EnvironmentHalloweenGhost final : public engine::Behaviour {
public:
    // Template data
    engine::Handle<engine::Node> _ghost;
    engine::Handle<engine::Node> _ghostTargetPos1;
    engine::Handle<engine::Node> _ghostTargetPos2;
    float _ghostPositionChangeDuration = 2;  // seconds for both glides
    float _ghostMoveDelay = 0.5f;            // seconds
    engine::Handle<engine::ParticleSystem> _booParticle;

    // Commands
    void Move(std::function<void()> booed);  // the Ghost sound at once
};
