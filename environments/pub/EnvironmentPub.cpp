/*
 * Links the pub's props by events and timers: the action step plays the bubbles and opens the
 * shelf, a seated straw schedules the focus release, and a drained glass leads through bubbles to
 * the phone. Subscriptions and delayed steps last from OnEnable to OnDisable, so a disabled pub
 * neither reacts nor fires late.
 */
#include "environments/pub/EnvironmentPub.h"

#include "engine/core/Bind.h"
#include "environments/TapInteraction.h"
#include "environments/phone/PubPhone.h"
#include "environments/pub/EnvironmentPubGlass.h"
#include "environments/pub/EnvironmentPubPipe.h"
#include "framework/config/GameConfig.h"
#include "levelflow/helpers/PopupSpawner.h"

using engine::Handle;
using engine::Tween;

// Null without a configuration, so callers check it or use Settings, which falls back to default
// values.
const PubVars* EnvironmentPub::Vars() {
    auto* config = TulvoSDK::GameConfig::Instance();
    return config ? &config->Environments.Pub : nullptr;
}

PubVars EnvironmentPub::Settings() {
    const PubVars* vars = Vars();
    return vars ? *vars : PubVars{};
}

void EnvironmentPub::OnEnable() {
    EnvironmentBase::OnEnable();
    listeners.push_back(EnvironmentPubPipe::OnPipeMoved.Subscribe(engine::Bind(this, &EnvironmentPub::OnPipeMoved)));
    listeners.push_back(EnvironmentPubGlass::OnDrinked.Subscribe(engine::Bind(this, &EnvironmentPub::OnDrinked)));
    listeners.push_back(
        PubPhone::OnMessageSend.Subscribe(engine::Bind(this, &EnvironmentPub::ActivateNextButtonAutoDelay)));
}

void EnvironmentPub::OnDisable() {
    listeners.clear();
    for (auto& t : pending) t.Kill();
    pending.clear();
    EnvironmentBase::OnDisable();
}

void EnvironmentPub::OnEnvironmentAction() {
    EnvironmentBase::OnEnvironmentAction();
    if (auto* spawner = _popupSpawner.Get())
        spawner->SpawnPopups([] { OnBottleZoneInteractionReady.Raise(); }, false);
    else
        OnBottleZoneInteractionReady.Raise();
}

void EnvironmentPub::OnPipeMoved() {
    const auto* stage = environmentStageVars();
    // With DelayToCompleteButton at 2 s the camera is released after 1 s; without stage settings
    // the base is 1 s, giving 0.5 s.
    float delay = FocusReleaseFactor * (stage ? stage->DelayToCompleteButton : 1.0f);
    pending.push_back(Tween::DelayedCall(delay, engine::Bind(this, &EnvironmentPub::DisableFocusCam)));
}

// Two delays enclose the bubbles: AfterDrinkDelay before them, DelayForNotification (0.4 s without
// a configuration) after. Each callback checks the handle again because the pub may be gone by the
// time it runs. Without a spawner, arm runs at once and the phone still gets its turn.
void EnvironmentPub::OnDrinked() {
    Handle<EnvironmentPub> self(this);
    pending.push_back(Tween::DelayedCall(AfterDrinkDelay, [self] {
        if (!self) return;
        auto arm = [self] {
            if (!self) return;
            const auto* vars = Vars();
            self->pending.push_back(Tween::DelayedCall(vars ? vars->DelayForNotification : 0.4f, [self] {
                if (self && self->_messageInteraction) self->_messageInteraction->ActivateInteraction();
            }));
        };
        if (auto* spawner = self->_afterDrink.Get())
            spawner->SpawnPopups(arm, true);
        else
            arm();
    }));
}
