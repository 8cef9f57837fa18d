/*
 * Takes the cup to the work spot, fills it scoop by scoop and brings it back. _iceCreamIndex is
 * both the number of scoops so far and the index of the next sprite to show.
 */
#include "environments/icecream/IceCreamBucket.h"

#include "engine/core/Bind.h"
#include "engine/tween/CallAfter.h"
#include "environments/icecream/IceCreamSpatula.h"
#include "framework/config/GameConfig.h"

using engine::Handle;
using engine::Node;
using engine::Tween;

void IceCreamBucket::OnDisable() {
    iceAdding = {};
    TapInteraction::OnDisable();
}

void IceCreamBucket::OnPointerDown(engine::PointerEventData& data) {
    TapInteraction::OnPointerDown(data);
    // Subscribed on the tap, so scoops scraped before this cup was chosen do not count for it.
    // Assigning to the one member replaces an earlier subscription instead of adding a second.
    iceAdding = IceCreamSpatula::OnIceAdding.Subscribe(engine::Bind(this, &IceCreamBucket::OnIceAdding));
    MoveToTargetPos(_iceCreamTargetPos.Get());
    engine::CallAfter(*this, SelectedDelay, [](IceCreamBucket& self) { OnIceCreamBucketSelected.Raise(&self); });
}

void IceCreamBucket::MoveToTargetPos(Node* marker) {
    if (!marker) return;
    Handle<Node> self(GetNode());
    Tween::MoveTo(self, marker->Position(), MoveSeconds);
    Tween::RotateTo(self, marker->EulerAngles(), MoveSeconds);
    Tween::ScaleTo(self, marker->LocalScale(), MoveSeconds);
}

void IceCreamBucket::MoveToInitialPos() {
    Handle<IceCreamBucket> self(this);
    auto back = [self] {
        if (self) self->MoveToTargetPos(self->_initialPos.Get());
    };
    auto* config = TulvoSDK::GameConfig::Instance();
    if (!config) {
        back();
        return;
    }
    const DefaultTweenPunch& punch = config->Game.DressingStage.ClothPiecePunchTween;
    // The way back waits for the punch to complete, because both change the cup's scale.
    Tween::PunchScale(GetNode(), punch.Strength, punch.Tween.Duration, punch.Vibrato, 1)
        .SetEase(punch.Tween.Ease)
        .OnComplete(back);
}

// A missing sprite still counts as a scoop, so the cup can always fill up. The third call finds
// the index at 2, raises it to 3 and starts the delay; later calls return at the top.
void IceCreamBucket::OnIceAdding() {
    if (_iceCreamIndex >= ScoopCount) return;  // the cup is full
    auto index = static_cast<size_t>(_iceCreamIndex);
    if (index < _iceCreams.size() && _iceCreams[index]) {
        _iceCreams[index]->GetNode()->SetActive(true);
        Tween::FadeTo(_iceCreams[index], 1.0f, ScoopFadeSeconds);
    }
    if (++_iceCreamIndex < ScoopCount) return;
    Tween::DelayedCall(FullDelay, [] { OnIceCreamAdded.Raise(); }).SetTarget(this);
}
