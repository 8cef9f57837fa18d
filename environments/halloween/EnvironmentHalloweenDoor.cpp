/*
 * Turns one tap into two phases: the knock at once, then Open after a delay. Open raises
 * OnDoorOpening before it starts the turn and OnDoorOpened when the turn's time is up, so
 * listeners can run their own effects alongside it.
 */
#include "environments/halloween/EnvironmentHalloweenDoor.h"

#include "engine/core/Bind.h"
#include "engine/tween/Tween.h"
#include "environments/halloween/HalloweenSounds.h"
#include "environments/halloween/PopWords.h"

using engine::Handle;
using engine::Tween;

void EnvironmentHalloweenDoor::OnPointerDown(engine::PointerEventData& data) {
    TapInteraction::OnPointerDown(data);
    HalloweenSounds::Play(eHalloweenSFX::Knock);
    if (engine::Node* pivot = _doorPivot.Get()) pivot->SetLocalRotation(glm::quat(1, 0, 0, 0));
    PopWords::Play(_knockTexts, KnockHold);
    Tween::DelayedCall(OpenDelay, engine::Bind(this, &EnvironmentHalloweenDoor::Open)).SetTarget(this);
}

void EnvironmentHalloweenDoor::Open() {
    HalloweenSounds::Play(eHalloweenSFX::DoorOpen);
    OnDoorOpening.Raise();
    const float seconds = _doorOpenTween.Duration;
    // At the default 1 s turn the fade starts at 0.7 s and ends at 1.2 s, 0.2 s after
    // OnDoorOpened.
    if (auto* image = _doolImage.Get())
        Tween::FadeTo(_doolImage, 0.0f, ImageFadeSeconds).SetDelay(ImageFadeFrom * seconds).SetTarget(image);
    engine::Node* pivot = _doorPivot.Get();
    engine::Node* target = _doorTargetPos.Get();
    // Without a pivot or a target OnDoorOpened still comes after the turn's duration, so the scene
    // goes on.
    if (!pivot || !target) {
        Tween::DelayedCall(seconds, [] { OnDoorOpened.Raise(); }).SetTarget(this);
        return;
    }
    Tween::LocalRotateTo(_doorPivot, target->LocalEulerAngles(), seconds)
        .SetEase(_doorOpenTween.Ease)
        .OnComplete([] { OnDoorOpened.Raise(); })
        .SetTarget(pivot);
}

void EnvironmentHalloweenDoor::ResetDoor() {
    ActivateInteraction();
    if (engine::Node* pivot = _doorPivot.Get()) pivot->SetLocalRotation(glm::quat(1, 0, 0, 0));
    OnDoorReset.Raise();
}
