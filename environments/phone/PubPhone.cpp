#include "environments/phone/PubPhone.h"

#include "environments/phone/PubPhoneNotification.h"
#include "levelflow/BraloExtensions.h"

using engine::Handle;
using engine::Tween;

void PubPhone::OnEnable() {
    TapInteraction::OnEnable();
    Handle<PubPhone> self(this);
    notificationTap = PubPhoneNotification::OnNotificationTap.Subscribe([self] {
        if (self) self->Rise();
    });
}

void PubPhone::OnDisable() {
    notificationTap = {};
    step.Kill();
    TapInteraction::OnDisable();
}

void PubPhone::Rise() {
    Handle<PubPhone> self(this);
    step.Kill();
    step = Tween::DelayedCall(RiseDelay, [self] {
        if (!self) return;
        self->step = Tween::LocalMoveAxisTo(self->_phone, engine::Axis::Y, ShownY, RiseSeconds)
                         .SetEase(engine::Ease::OutBack)
                         .OnComplete([self] {
                             if (self) self->ActivateInteraction();
                         });
    });
}

void PubPhone::OnPointerDown(engine::PointerEventData& data) {
    if (!IsArmed()) return;
    TapInteraction::OnPointerDown(data);
    BraloExtensions::ScaleUp(_sendMessage.Get());
    BraloExtensions::ScaleDown(_sendedMessage.Get());
    Handle<PubPhone> self(this);
    step.Kill();
    step = Tween::DelayedCall(SendDelay, [self] {
        if (!self) return;
        self->step = Tween::LocalMoveAxisTo(self->_phone, engine::Axis::Y, HiddenY, LowerSeconds)
                         .SetEase(engine::Ease::InBack)
                         .OnComplete([] { OnMessageSend.Raise(); });
    });
}
