/*
 * Swings the gate open on a tap and shut when James reaches the centre, using the same angle and
 * time both ways.
 */
#include "environments/home/HomeGate.h"

#include "engine/tween/Tween.h"
#include "engine/tween/shapes/Ease.h"
#include "environments/home/EnvironmentHome.h"

using engine::Tween;

void HomeGate::OnEnable() {
    TapInteraction::OnEnable();
    engine::Handle<HomeGate> self(this);
    jamesMoved = EnvironmentHome::OnJamesMovedCenter.Subscribe([self] {
        if (self)
            Tween::LocalRotateBy(self->_gatePivot, {0, 0, -SwingDegrees}, SwingSeconds)
                .SetEase(engine::Ease::OutSine)
                .SetTarget(self.Get());
    });
}

void HomeGate::OnDisable() {
    jamesMoved = {};
    TapInteraction::OnDisable();
}

void HomeGate::OnPointerDown(engine::PointerEventData& data) {
    TapInteraction::OnPointerDown(data);
    // The turns are relative: a pivot at 10 degrees goes to 40 and later back to 10. James sets
    // off only when this one completes.
    Tween::LocalRotateBy(_gatePivot, {0, 0, SwingDegrees}, SwingSeconds)
        .SetEase(engine::Ease::OutSine)
        .SetTarget(this)
        .OnComplete([] { OnGateOpened.Raise(); });
}
