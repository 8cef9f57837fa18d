/*
 * Shows the notification when it is armed; an armed tap announces itself through the static event
 * before shrinking, while unarmed taps are ignored.
 */
#include "environments/phone/PubPhoneNotification.h"

#include "levelflow/helpers/BraloExtensions.h"

void PubPhoneNotification::ActivateInteraction() {
    TapInteraction::ActivateInteraction();
    BraloExtensions::ScaleUp(GetNode());
}

void PubPhoneNotification::OnPointerDown(engine::PointerEventData& data) {
    if (!IsArmed()) return;
    TapInteraction::OnPointerDown(data);
    OnNotificationTap.Raise();
    BraloExtensions::ScaleDown(GetNode());
}
