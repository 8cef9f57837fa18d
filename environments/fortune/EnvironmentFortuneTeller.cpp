/*
 * Runs the scene as a chain of callbacks in which each step starts the next: bubbles, the doll's
 * walk, bubbles, then the armed sphere. There the chain waits for the sphere's event, subscribed
 * from OnEnable to OnDisable, which starts the last bubbles and then the next button. The crow's
 * loop runs beside the chain and shares no state with it.
 */
#include "environments/fortune/EnvironmentFortuneTeller.h"

#include "engine/core/Bind.h"
#include "engine/platform/Random.h"
#include "engine/tween/CallAfter.h"
#include "engine/tween/Tween.h"
#include "environments/DollMover.h"
#include "environments/fortune/MagicSphere.h"
#include "levelflow/helpers/PopupSpawner.h"

using engine::Handle;
using engine::Tween;

void EnvironmentFortuneTeller::OnEnable() {
    EnvironmentBase::OnEnable();
    sphere = MagicSphere::OnMagicSphere.Subscribe(engine::Bind(this, &EnvironmentFortuneTeller::OnSphere));
    if (engine::Node* crow = _crow.Get()) {
        const glm::vec3 rest = crow->LocalEulerAngles();
        const auto& t = _crowRotateTween;
        crowPause = engine::Random::Range(_crowDelay.x, _crowDelay.y);
        // At the default Strength of 12 about z and Duration of 0.3, the crow turns to rest + 12
        // in 0.3 s, to rest - 12 in 0.3 s and back in 0.45 s, then waits crowPause. Ending at rest
        // lets the next loop start without a jump.
        _hintSequence = engine::Sequence::Create()
                            .Append(Tween::LocalRotateTo(_crow, rest + t.Strength, t.Duration).SetEase(t.Ease))
                            .Append(Tween::LocalRotateTo(_crow, rest - t.Strength, t.Duration).SetEase(t.Ease))
                            .Append(Tween::LocalRotateTo(_crow, rest, 1.5f * t.Duration).SetEase(engine::Ease::OutBack))
                            .AppendInterval(crowPause)
                            .SetLoops(-1)
                            .SetTarget(this);
    }
}

void EnvironmentFortuneTeller::OnDisable() {
    // SetLoops(-1) gives the loop no end of its own, so it is stopped here.
    _hintSequence.Kill();
    sphere = {};
    EnvironmentBase::OnDisable();
}

void EnvironmentFortuneTeller::OnEnvironmentAction() {
    EnvironmentBase::OnEnvironmentAction();
    Handle<EnvironmentFortuneTeller> self(this);
    PopupSpawner::Play(_come.Get(), [self] {
        if (!self) return;
        DollMover* mover = self->_dollMover.Get();
        // Without a mover or a target the walk is skipped and Arrived runs at once, so the scene
        // still reaches the sphere.
        if (mover && self->_dollTargetPos)
            mover->MoveCharacterToTargetPos(self->_dollTargetPos.Get(),
                                            engine::Bind(self, &EnvironmentFortuneTeller::Arrived));
        else
            self->Arrived();
    });
}

void EnvironmentFortuneTeller::Arrived() {
    Handle<EnvironmentFortuneTeller> self(this);
    PopupSpawner::Play(_beforeSphere.Get(), [self] {
        if (self && self->_sphereInteraction) self->_sphereInteraction->ActivateInteraction();
    });
}

void EnvironmentFortuneTeller::OnSphere() {
    engine::CallAfter(*this, _sphereActivationDelay, [](EnvironmentFortuneTeller& self) {
        PopupSpawner::Play(self._afterSphere.Get(),
                           engine::Bind(&self, &EnvironmentFortuneTeller::ActivateNextButtonAutoDelay));
    });
}
