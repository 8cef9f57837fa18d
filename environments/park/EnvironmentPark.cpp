/*
 * Keeps the duck sprite on its path follower every frame and runs the talking parts of the
 * episode. OnEnvironmentAction leads through the greeting and a delay to the dog walk, which later
 * calls back into PlayLooksHappy to bring the next button. Where a bubble spawner is missing, its
 * follow-up runs directly, so the episode still moves on.
 */
#include "environments/park/EnvironmentPark.h"

#include "engine/core/Bind.h"
#include "environments/park/EnvironmentParkDogWalk.h"

using engine::Handle;
using engine::Tween;

void EnvironmentPark::OnEnable() {
    EnvironmentBase::OnEnable();
    if (auto* follower = _splineFollower.Get()) _previousPos = follower->Position().x;
}

void EnvironmentPark::LateUpdate() {
    engine::SpriteRenderer* duck = _duck.Get();
    engine::Node* follower = _splineFollower.Get();
    if (!duck || !follower) return;
    glm::vec3 at = follower->Position();
    duck->GetNode()->SetPosition(at);
    // Compares with the x of the previous frame, so _previousPos may be updated only afterwards.
    // Going from 2.0 to 2.1 mirrors the duck; a smaller or equal x does not.
    duck->SetFlipX(_previousPos < at.x);
    _previousPos = at.x;
}

void EnvironmentPark::OnEnvironmentAction() {
    EnvironmentBase::OnEnvironmentAction();
    Handle<EnvironmentPark> self(this);
    auto walk = [self] {
        if (!self) return;
        Tween::DelayedCall(self->_delayToDogWalk, [self] {
            if (self && self->_environmentPark) self->_environmentPark->StartWalk();
        }).SetTarget(self.Get());
    };
    if (auto* greeting = _popupGreatDay.Get())
        greeting->SpawnPopups(walk, true, false);
    else
        walk();
}

void EnvironmentPark::PlayLooksHappy() {
    if (looksHappyPlayed) return;
    looksHappyPlayed = true;
    Handle<EnvironmentPark> self(this);
    auto next = [self] {
        if (!self) return;
        Tween::DelayedCall(NextButtonDelay, engine::Bind(self, &EnvironmentPark::ActivateNextButton))
            .SetTarget(self.Get());
    };
    if (auto* happy = _popupLooksHappy.Get())
        happy->SpawnPopups(next, false, false);
    else
        next();
}
