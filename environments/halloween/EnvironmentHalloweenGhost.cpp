/*
 * Plays the flight as one sequence that ends in boo, which starts the particles and then calls the
 * caller's next step.
 */
#include "environments/halloween/EnvironmentHalloweenGhost.h"

#include "engine/tween/Sequence.h"
#include "engine/tween/Tween.h"
#include "environments/halloween/HalloweenSounds.h"

using engine::Handle;
using engine::Tween;

void EnvironmentHalloweenGhost::Move(std::function<void()> booed) {
    HalloweenSounds::Play(eHalloweenSFX::Ghost);
    Handle<EnvironmentHalloweenGhost> self(this);
    auto boo = [self, booed = std::move(booed)] {
        if (!self) return;
        if (auto* particles = self->_booParticle.Get()) particles->Play();
        if (booed) booed();
    };
    engine::Node* ghost = _ghost.Get();
    const float half = _ghostPositionChangeDuration / 2;
    // A missing node leaves a plain wait of the same length, 0.5 + 2 * 1 = 2.5 s at the defaults,
    // then the same boo.
    if (!ghost || !_ghostTargetPos1 || !_ghostTargetPos2) {
        Tween::DelayedCall(_ghostMoveDelay + 2 * half, boo).SetTarget(this);
        return;
    }
    engine::Sequence::Create()
        .AppendInterval(_ghostMoveDelay)
        .Append(Tween::MoveTo(_ghost, _ghostTargetPos1->Position(), half))
        .AppendCallback([self] {
            // The angle is absolute, not added, so a second Move turns the ghost to the same side.
            if (self && self->_ghost) self->_ghost->SetLocalEulerAngles({0, 180, 0});
        })
        .Append(Tween::MoveTo(_ghost, _ghostTargetPos2->Position(), half))
        .AppendCallback(boo)
        .SetTarget(this);
}
