/*
 * Slides the phone in after the notification's tap and out after its own, with one tween member,
 * step, carrying each movement. A movement is a delay whose callback replaces step with the slide,
 * so killing step stops whichever half is running.
 */
#include "environments/phone/PubPhone.h"

#include "engine/core/Bind.h"
#include "engine/tween/CallAfter.h"
#include "environments/phone/PubPhoneNotification.h"
#include "levelflow/helpers/BraloExtensions.h"

using engine::Handle;
using engine::Tween;

void PubPhone::OnEnable() {
    TapInteraction::OnEnable();
    notificationTap = PubPhoneNotification::OnNotificationTap.Subscribe(engine::Bind(this, &PubPhone::Rise));
}

void PubPhone::OnDisable() {
    notificationTap = {};
    step.Kill();
    TapInteraction::OnDisable();
}

void PubPhone::Rise() {
    step.Kill();
    step = engine::CallAfter(*this, RiseDelay, [](PubPhone& self) {
        // Arming waits for the slide to complete, so the phone accepts its tap no sooner than 0.5
        // + 1 = 1.5 s after the notification's.
        self.step = Tween::LocalMoveAxisTo(self._phone, engine::Axis::Y, ShownY, RiseSeconds)
                        .SetEase(engine::Ease::OutBack)
                        .OnComplete(engine::Bind(&self, &PubPhone::ActivateInteraction));
    });
}

void PubPhone::OnPointerDown(engine::PointerEventData& data) {
    if (!IsArmed()) return;
    TapInteraction::OnPointerDown(data);
    BraloExtensions::ScaleUp(_sendMessage.Get());
    BraloExtensions::ScaleDown(_sendedMessage.Get());
    step.Kill();
    step = engine::CallAfter(*this, SendDelay, [](PubPhone& self) {
        // The event is raised on completion, 2 + 0.5 = 2.5 s after the tap, when the phone is out
        // of view.
        self.step = Tween::LocalMoveAxisTo(self._phone, engine::Axis::Y, HiddenY, LowerSeconds)
                        .SetEase(engine::Ease::InBack)
                        .OnComplete([] { OnMessageSend.Raise(); });
    });
}
