/*
 * Runs two timed moves of Sharon: Kiss brings her in, starts the hearts once the turn ends and
 * raises OnKissed on a separate timer; RotateBack stops the hearts and takes her home.
 */
#include "environments/pub2/Pub2SharonKiss.h"

#include "engine/tween/Tween.h"

using engine::Handle;
using engine::Tween;

void Pub2SharonKiss::MoveTo(engine::Node* pose, float seconds, std::function<void()> turned) {
    engine::Node* sharon = _sharon.Get();
    // With no Sharon or no pose, turned still runs at once, so Kiss plays the hearts even when
    // nothing can move.
    if (!sharon || !pose) {
        if (turned) turned();
        return;
    }
    Tween::MoveTo(sharon, pose->Position(), seconds);
    Tween rotate = Tween::RotateTo(sharon, pose->EulerAngles(), seconds);
    if (turned) rotate.OnComplete(std::move(turned));
}

void Pub2SharonKiss::Kiss() {
    Handle<Pub2SharonKiss> self(this);
    MoveTo(_targetPos.Get(), KissSeconds, [self] {
        if (self && self->_hearts) self->_hearts->Play();
    });
    Tween::DelayedCall(KissedAfter, [] { OnKissed.Raise(); }).SetTarget(this);
}

void Pub2SharonKiss::RotateBack() {
    if (auto* hearts = _hearts.Get()) hearts->Stop();
    MoveTo(_initialPos.Get(), BackSeconds, {});
}
