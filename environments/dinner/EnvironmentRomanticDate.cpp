/*
 * Plays the dinner's ending as one chain that the candle's event starts: OnCandleLit runs both
 * bubbles with the stars between them, AfterStar adds a pause, and Kiss turns the pair and
 * schedules the hearts and the next button.
 */
#include "environments/dinner/EnvironmentRomanticDate.h"

#include "engine/core/Bind.h"
#include "engine/tween/Tween.h"
#include "environments/dinner/RomanticDateCandle.h"
#include "levelflow/helpers/PopupSpawner.h"

using engine::Handle;
using engine::Tween;

void EnvironmentRomanticDate::OnEnable() {
    EnvironmentBase::OnEnable();
    candleLit = RomanticDateCandle::OnCandleLit.Subscribe(engine::Bind(this, &EnvironmentRomanticDate::OnCandleLit));
}

void EnvironmentRomanticDate::OnDisable() {
    candleLit = {};
    EnvironmentBase::OnDisable();
}

void EnvironmentRomanticDate::OnCandleLit() {
    Handle<EnvironmentRomanticDate> self(this);
    PopupSpawner::Play(_popupBeforeStar.Get(), [self] {
        if (!self) return;
        // The stars are optional: without them the second bubbles still come after StarTrailLead.
        if (auto* stars = self->_starTrail.Get()) stars->Play();
        Tween::DelayedCall(StarTrailLead, [self] {
            if (self)
                PopupSpawner::Play(self->_popupAfterStar.Get(),
                                   engine::Bind(self, &EnvironmentRomanticDate::AfterStar));
        }).SetTarget(self.Get());
    });
}

void EnvironmentRomanticDate::AfterStar() {
    // From this point the turns start at 1 s and end at 1.65 s, the hearts rise at 2.25 s and the
    // next button comes at 4.15 s.
    Tween::DelayedCall(DelayBeforeKiss, engine::Bind(this, &EnvironmentRomanticDate::Kiss)).SetTarget(this);
}

void EnvironmentRomanticDate::Kiss() {
    Handle<EnvironmentRomanticDate> self(this);
    if (_boy && _boyKiss) Tween::RotateTo(_boy, _boyKiss->EulerAngles(), KissTurnSeconds);
    auto turned = [self] {
        if (!self) return;
        Tween::DelayedCall(HeartsDelay, [self] {
            if (self && self->_hearts) self->_hearts->Play();
        }).SetTarget(self.Get());
        // Both timers start at the same moment, so the button does not depend on the hearts.
        Tween::DelayedCall(NextButtonDelay, engine::Bind(self, &EnvironmentRomanticDate::ActivateNextButton))
            .SetTarget(self.Get());
    };
    // Only the girl's turn carries the follow-up. If she or her pose is missing, a plain wait of
    // the same length takes its place, so the next button still comes.
    if (_girl && _girlKiss)
        Tween::RotateTo(_girl, _girlKiss->EulerAngles(), KissTurnSeconds).OnComplete(turned);
    else
        Tween::DelayedCall(KissTurnSeconds, turned).SetTarget(this);
}
