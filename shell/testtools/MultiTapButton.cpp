/*
 * Counts taps by the gap between neighbours, so the whole run may last longer than ResetTime.
 */
#include "shell/testtools/MultiTapButton.h"

#include "engine/core/runtime/Time.h"

void MultiTapButton::OnPointerClick(engine::PointerEventData&) { Tap(); }

void MultiTapButton::Tap() {
    const double now = engine::Time::unscaledTime;
    if (now - lastTapTime > ResetTime) count = 0;
    lastTapTime = now;
    ++count;
    if (count < RequiredTapCount) return;
    Press();
    count = 0;
    OnTapsReached();
}
