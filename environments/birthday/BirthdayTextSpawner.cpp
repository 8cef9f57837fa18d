/*
 * Keeps one chain of delayed calls going, in which Pass shows a text and then schedules itself.
 * Start opens the chain, the candle tap clears _isSpawning so that the next Pass returns without
 * rescheduling, and disabling kills the waiting call.
 */
#include "environments/birthday/BirthdayTextSpawner.h"

#include "engine/core/Bind.h"
#include "engine/core/common/Log.h"
#include "engine/platform/Random.h"
#include "environments/EnvironmentBase.h"
#include "environments/birthday/BirthdayPartyCandle.h"
#include "levelflow/helpers/BraloExtensions.h"

using engine::Handle;
using engine::Tween;

void BirthdayTextSpawner::OnEnable() {
    Handle<BirthdayTextSpawner> self(this);
    listeners.push_back(
        EnvironmentBase::OnEnvironmentActions.Subscribe(engine::Bind(self, &BirthdayTextSpawner::Start)));
    listeners.push_back(BirthdayPartyCandle::OnCandleTap.Subscribe([self] {
        if (self) self->_isSpawning = false;
    }));
}

void BirthdayTextSpawner::OnDisable() {
    listeners.clear();
    next.Kill();
}

void BirthdayTextSpawner::Start() {
    if (_texts.empty()) {
        engine::Log::Warning("[BirthdayTextSpawner] no greeting texts: none float up");
        return;
    }
    // A second start during a run would open another chain beside the first, and texts would come
    // twice as often.
    if (_isSpawning) return;
    _isSpawning = true;
    Pass();
}

void BirthdayTextSpawner::Pass() {
    if (!_isSpawning || _texts.empty()) return;
    // The counter keeps growing and the remainder picks the text: with three texts, pass 3 gives 3
    // % 3 = 0, the first again.
    engine::Node* text = _texts[static_cast<size_t>(textIndex) % _texts.size()].Get();
    // A dead handle only leaves a gap: the counter and the next pass go on.
    if (text) {
        float x = static_cast<float>(engine::Random::Range(-1, 1));
        float z = static_cast<float>(engine::Random::Range(0, 3));
        text->SetLocalPosition({x, GetNode()->Position().y, z});
        text->SetLocalEulerAngles({0, static_cast<float>(engine::Random::Range(-30, 30)), 0});
        BraloExtensions::ScaleUp(text);
        Handle<engine::Node> shown(text);
        Tween::DelayedCall(ShowSeconds, [shown] {
            if (shown) BraloExtensions::ScaleDown(shown.Get());
        }).SetTarget(text);
    }
    ++textIndex;
    // The pause can be shorter than ShowSeconds: at 1.4 s the next text appears 0.6 s before this
    // one starts to shrink.
    next = Tween::DelayedCall(engine::Random::Range(MinPause, MaxPause), engine::Bind(this, &BirthdayTextSpawner::Pass))
               .SetTarget(this);
}
