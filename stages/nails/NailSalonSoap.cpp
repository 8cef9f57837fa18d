/*
 * Moves the soap onto the hand, then scrubs with one looping sequence whose completion marks it
 * used and sends it home. OnSoapCleaningStarted, raised as the scrubbing begins, makes the hand
 * fade its dirt. The callbacks hold handles, so they do nothing for a destroyed soap.
 */
#include "stages/nails/NailSalonSoap.h"

#include "engine/tween/Sequence.h"

using engine::Handle;
using engine::Node;
using engine::Tween;

void NailSalonSoap::StartToClean(engine::Collider& other) {
    if (auto* c = SelfCollider.Get()) c->SetEnabled(false);
    Handle<NailSalonSoap> self(this);
    Handle<engine::Collider> hand(&other);
    Tween::MoveTo(Pivot(), other.GetNode()->Position(), MoveToHandSeconds).OnComplete([self, hand] {
        if (self && hand) self->ShakeTwen(*hand);
    });
}

void NailSalonSoap::ShakeTwen(engine::Collider&) {
    if (IsShaking) return;
    if (auto* bubbles = _bubbles.Get()) bubbles->Play();
    IsShaking = true;
    OnSoapCleaningStarted.Raise();
    NailSalonVars vars = Vars();
    Node* pivot = Pivot();
    float x0 = pivot->LocalPosition().x, s = vars.ShakeTween.Strength, d = vars.ShakeTween.Duration;
    Handle<NailSalonSoap> self(this);
    // Yoyo runs every second loop backwards: from x0 = 1 with a Strength of 0.2 the path is 1.2,
    // 0.8, then 1.2, 1.
    engine::Sequence::Create()
        .Append(Tween::LocalMoveAxisTo(pivot, engine::Axis::X, x0 + s, d))
        .Append(Tween::LocalMoveAxisTo(pivot, engine::Axis::X, x0 - s, d))
        .SetLoops(vars.ShakeLoopAmount, engine::LoopType::Yoyo)
        .SetTarget(pivot)
        .OnComplete([self] {
            if (!self) return;
            // OnResetted reads this flag, so it is set before the reset.
            self->MarkUsed();
            if (auto* bubbles = self->_bubbles.Get()) bubbles->Stop();
            self->IsShaking = false;
            self->ResetObject(true, true);
        });
}
