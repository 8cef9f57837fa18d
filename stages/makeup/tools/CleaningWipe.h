#pragma once
// The cleaning wipe: usable once the freckles are gone, any number of times. Held on the face for
// Game.ObjectDraggings.CollisionDelay it shakes there and undoes the most recent product; with nothing
// left to undo it only shakes.
#include "engine/anim/ParticleSystem.h"
#include "engine/core/Handle.h"
#include "engine/physics/Collider.h"
#include "engine/tween/Tween.h"
#include "stages/hands/HandDraggableObject.h"

class MakeupTargets;

class CleaningWipe final : public HandDraggableObject {
public:
    static constexpr float ApproachSeconds = 0.25f;

    // Scene wiring
    engine::Handle<engine::Node> _wipe;  // the wipe's picture, scaled 0 at rest
    engine::Handle<engine::ParticleSystem> _smokeTrail;
    engine::Handle<engine::Collider> _secondaryCollider;

    // State
    engine::Tween DelayedCollision;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnResetted(bool isHandRelease) override;
    void OnRightHandBringed() override;
    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;

private:
    void Clean(engine::Handle<MakeupTargets> targets);

    engine::Subscription frecklesCleaned;
};
