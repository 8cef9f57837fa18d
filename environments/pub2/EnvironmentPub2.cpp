/*
 * Runs the scene from one event to the next: bubbles lead to the kiss, and the kiss starts more
 * bubbles whose callback is the chase, followed by the last bubbles and the next button. Callbacks
 * and timers carry the order, with no stage variable.
 */
#include "environments/pub2/EnvironmentPub2.h"

#include "engine/core/Bind.h"
#include "engine/tween/CallAfter.h"
#include "engine/tween/Tween.h"
#include "environments/DollMover.h"
#include "environments/pub2/Pub2SharonKiss.h"
#include "framework/config/GameConfig.h"
#include "levelflow/helpers/PopupSpawner.h"

using engine::Handle;
using engine::Tween;

void EnvironmentPub2::OnEnable() {
    EnvironmentBase::OnEnable();
    kissed = Pub2SharonKiss::OnKissed.Subscribe(engine::Bind(this, &EnvironmentPub2::OnKissed));
}

void EnvironmentPub2::OnDisable() {
    kissed = {};
    EnvironmentBase::OnDisable();
}

void EnvironmentPub2::OnEnvironmentAction() {
    EnvironmentBase::OnEnvironmentAction();
    Handle<EnvironmentPub2> self(this);
    PopupSpawner::Play(_popupSpawner.Get(), [self] {
        if (self && self->_pub2SharonKiss) self->_pub2SharonKiss->Kiss();
    });
}

void EnvironmentPub2::OnKissed() {
    // The bubbles and the turn back both start from the kiss and run side by side; the chase waits
    // only for the bubbles.
    PopupSpawner::Play(_popupSpawnerAfterKiss.Get(), engine::Bind(this, &EnvironmentPub2::Chase));
    engine::CallAfter(*this, RotateBackDelay, [](EnvironmentPub2& self) {
        if (self._pub2SharonKiss) self._pub2SharonKiss->RotateBack();
    });
}

void EnvironmentPub2::Chase() {
    // Each walk needs both its figure and its target, so one can run without the other. Neither
    // reports its arrival.
    if (_james && _jamesChasePos) _james->MoveCharacterToTargetPos(_jamesChasePos.Get(), {});
    if (_doll && _dollChasePos) _doll->MoveCharacterToTargetPos(_dollChasePos.Get(), {});
    auto* config = TulvoSDK::GameConfig::Instance();
    float walk = config ? config->Game.DollMoveTween.Duration : 1.2f;
    // The last bubbles are therefore timed from the configured walk length, or 1.2 s without a
    // configuration, multiplied by ChaseBubblesAt.
    engine::CallAfter(*this, ChaseBubblesAt * walk, [](EnvironmentPub2& self) {
        PopupSpawner::Play(self._popupSpawnerAfterRun.Get(),
                           engine::Bind(&self, &EnvironmentPub2::ActivateNextButtonAutoDelay));
    });
}
