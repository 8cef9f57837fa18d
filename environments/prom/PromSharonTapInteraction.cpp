/*
 * Drops taps while unarmed; an armed tap goes to the base first, then raises the event.
 */
#include "environments/prom/PromSharonTapInteraction.h"

void PromSharonTapInteraction::OnPointerDown(engine::PointerEventData& data) {
    if (!IsArmed()) return;
    TapInteraction::OnPointerDown(data);
    OnTapToSharon.Raise(GetNode());
}
