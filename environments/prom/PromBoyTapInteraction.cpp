/*
 * Lets the base handle an armed tap, then raises the event; unarmed taps do neither.
 */
#include "environments/prom/PromBoyTapInteraction.h"

void PromBoyTapInteraction::OnPointerDown(engine::PointerEventData& data) {
    if (!IsArmed()) return;
    TapInteraction::OnPointerDown(data);
    OnTapToBoy.Raise(GetNode());
}
