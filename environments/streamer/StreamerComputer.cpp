/*
 * Turns a tap on the armed computer into OnComputerTap, falling back to its own node without a
 * camera target.
 */
#include "environments/streamer/StreamerComputer.h"

void StreamerComputer::OnPointerDown(engine::PointerEventData& data) {
    if (!IsArmed()) return;
    TapInteraction::OnPointerDown(data);
    OnComputerTap.Raise(_cameraTargetPos ? _cameraTargetPos.Get() : GetNode());
}
