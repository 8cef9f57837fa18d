/*
 * Chains the stage's effects by delayed calls: the episode start schedules the lights, and the
 * lights start the blink routine and schedule the flash. The blink flag ties the parts together:
 * the lights set it, the reset clears it, and the routine reads it after each wait.
 */
#include "environments/photo/EnvironmentVetrin1.h"

#include <algorithm>

#include "engine/core/Bind.h"
#include "engine/routine/Routines.h"
#include "engine/tween/Tween.h"

using engine::Handle;
using engine::Tween;

namespace {
void Show(const Handle<engine::Node>& node, bool on) {
    if (node) node->SetActive(on);
}
}  // namespace

void EnvironmentVetrin1::OnEnvironmentAction() {
    EnvironmentBase::OnEnvironmentAction();
    Tween::DelayedCall(LightsDelay, engine::Bind(this, &EnvironmentVetrin1::LightsOn)).SetTarget(this);
}

void EnvironmentVetrin1::LightsOn() {
    Show(_sparkles, true);
    Show(_environmentLight, true);
    // Set before the routine starts, as its loop condition reads the flag and would end at once on
    // false.
    _isResetRoutine = true;
    Handle<EnvironmentVetrin1> self(this);
    // A second call while the routine runs keeps the running one, so two loops don't switch the
    // same sets.
    if (!blink.IsRunning()) blink = engine::StartRoutine(*this, Blink(self));
    Tween::DelayedCall(FlashDelay, engine::Bind(self, &EnvironmentVetrin1::Flash)).SetTarget(this);
}

engine::Routine EnvironmentVetrin1::Blink(Handle<EnvironmentVetrin1> self) {
    while (self && self->_isResetRoutine) {
        Show(self->_lightSet1, false);
        Show(self->_lightSet2, true);
        co_await engine::WaitForSeconds(std::max(self->_blinkPeriod, 0.0f));
        if (!self || !self->_isResetRoutine) co_return;  // a reset mid-cycle keeps the sets off
        Show(self->_lightSet1, true);
        Show(self->_lightSet2, false);
        co_await engine::WaitForSeconds(std::max(self->_blinkPeriod, 0.0f));
    }
}

void EnvironmentVetrin1::Flash() {
    engine::SpriteRenderer* sprite = _spriteRenderer.Get();
    if (!sprite) return;
    Handle<engine::SpriteRenderer> h(sprite);
    flash = engine::Sequence::Create()
                .Append(Tween::FadeTo(h, FlashAlpha, _flashOpenTween.Duration).SetEase(_flashOpenTween.Ease))
                .AppendInterval(FlashHold)
                .Append(Tween::FadeTo(h, 0.0f, _flashCloseTween.Duration).SetEase(_flashCloseTween.Ease))
                .SetTarget(sprite);
}

void EnvironmentVetrin1::OnGameReset() {
    EnvironmentBase::OnGameReset();
    Show(_sparkles, false);
    Show(_environmentLight, false);
    Show(_lightSet1, false);
    Show(_lightSet2, false);
    // The routine isn't stopped here; it sees the flag when its current wait ends and returns
    // without touching the sets.
    _isResetRoutine = false;
}
