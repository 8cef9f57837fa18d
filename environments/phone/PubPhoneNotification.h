#pragma once
// The phone's message notification: shown (scaled up from zero) and armed when its environment calls
// ActivateInteraction; a tap raises OnNotificationTap, which brings the phone up, and the notification
// shrinks away and switches off.
#include "engine/core/Event.h"
#include "environments/TapInteraction.h"

class PubPhoneNotification final : public TapInteraction {
public:
    static inline engine::Event<> OnNotificationTap;

    void ActivateInteraction() override;  // armed as every tap prop, then scaled up from zero

protected:
    void OnPointerDown(engine::PointerEventData& data) override;
};
