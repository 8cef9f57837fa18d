/*
 * Runs the cinema's two places by arming zones, switching sounds and timing lights. At the first,
 * the closing of the bubbles arms the zones. At the second, the spotlights and the button's timer
 * start together and do not wait for each other. The popcorn and shutter sources swap their
 * enabled state between the two.
 */
#include "environments/short/EnvironmentCinema.h"

#include "engine/core/Bind.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tween.h"
#include "environments/InteractionZone.h"
#include "levelflow/helpers/PopupSpawner.h"
#include "levelflow/level/LevelManager.h"

using engine::Handle;
using engine::Node;
using engine::Tween;

void EnvironmentCinema::OnEnable() {
    EnvironmentBase::OnEnable();
    if (auto* popcorn = _popcornSource.Get()) popcorn->SetEnabled(true);
    if (auto* shutter = _shutter.Get()) shutter->SetEnabled(false);
}

void EnvironmentCinema::OnEnvironmentAction() {
    EnvironmentBase::OnEnvironmentAction();
    auto* level = LevelManager::Instance();
    if (Node* elements = _environmentElements.Get(); elements && level && level->ActiveDollBase())
        elements->SetParent(level->ActiveDollBase(), true);
    Handle<EnvironmentCinema> self(this);
    auto arm = [self] {
        if (!self) return;
        for (auto& zone : self->InteractionZones)
            if (zone) zone->ActivateInteraction();
    };
    if (auto* bubbles = _popupBeforeCorn.Get())
        bubbles->SpawnPopups(arm, false, true);
    else
        arm();
}

void EnvironmentCinema::ActivateNextButton() {
    EnvironmentBase::ActivateNextButton();
    if (auto* bubbles = _popupAfterCorn.Get()) bubbles->SpawnPopups({}, false, true);
}

void EnvironmentCinema::OnSecondEnvironmentAction() {
    EnvironmentBase::OnSecondEnvironmentAction();
    if (auto* popcorn = _popcornSource.Get()) popcorn->SetEnabled(false);
    if (auto* shutter = _shutter.Get()) shutter->SetEnabled(true);
    // Copied by value so that the later callback needs only the light's handle, not the
    // environment.
    DefaultTween pulse = _spotlightTween;
    for (auto& light : _spotlight) {
        if (!light) continue;
        light->GetNode()->SetActive(true);
        light->SetAlpha(0);
        Handle<engine::SpriteRenderer> handle(light);
        engine::Sequence::Create()
            .Append(Tween::FadeTo(handle, 1.0f, SpotlightFadeIn).SetEase(engine::Ease::InBounce))
            .AppendCallback([handle, pulse] {
                // The pulse starts from alpha 1 after the fade-in; with the default duration it
                // falls to 0.9 in 1 s, rises back in the next, and repeats without end.
                if (handle)
                    Tween::FadeTo(handle, SpotlightLow, pulse.Duration)
                        .SetEase(pulse.Ease)
                        .SetLoops(-1, engine::LoopType::Yoyo);
            })
            .SetTarget(light.Get());
    }
    // Counted from the start of this action: at the default 2 s the button shows while the 3.25 s
    // fade-in is still running.
    Tween::DelayedCall(CompleteDelay, engine::Bind(this, &EnvironmentCinema::ActivateNextButtonOnSecond))
        .SetTarget(this);
}
