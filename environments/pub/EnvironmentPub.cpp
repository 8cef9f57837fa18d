#include "environments/pub/EnvironmentPub.h"

#include "environments/TapInteraction.h"
#include "environments/phone/PubPhone.h"
#include "environments/pub/EnvironmentPubGlass.h"
#include "environments/pub/EnvironmentPubPipe.h"
#include "framework/GameConfig.h"
#include "levelflow/PopupSpawner.h"

using engine::Handle;
using engine::Tween;

const PubVars* EnvironmentPub::Vars() {
    auto* config = TulvoSDK::GameConfig::Instance();
    return config ? &config->Environments.Pub : nullptr;
}

void EnvironmentPub::OnEnable() {
    EnvironmentBase::OnEnable();
    Handle<EnvironmentPub> self(this);
    listeners.push_back(EnvironmentPubPipe::OnPipeMoved.Subscribe([self] {
        if (self) self->OnPipeMoved();
    }));
    listeners.push_back(EnvironmentPubGlass::OnDrinked.Subscribe([self] {
        if (self) self->OnDrinked();
    }));
    listeners.push_back(PubPhone::OnMessageSend.Subscribe([self] {
        if (self) self->ActivateNextButtonAutoDelay();
    }));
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
    float delay = FocusReleaseFactor * (stage ? stage->DelayToCompleteButton : 1.0f);
    Handle<EnvironmentPub> self(this);
    pending.push_back(Tween::DelayedCall(delay, [self] {
        if (self) self->DisableFocusCam();
    }));
}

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
