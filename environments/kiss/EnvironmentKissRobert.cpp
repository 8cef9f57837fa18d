/*
 * Runs the kiss episode as a chain of callbacks in which each step starts the next.
 * OnEnvironmentAction plays the first bubbles, their end starts a timed sequence, and the end of
 * the second bubbles hands control to the meter. From there the chain continues through two static
 * events, TapToKissRobert::OnKissed and PubPhone::OnMessageSend, which are heard only between
 * OnEnable and OnDisable. Delayed steps collect in pending so that disabling can cancel them.
 */
#include "environments/kiss/EnvironmentKissRobert.h"

#include "engine/core/Bind.h"
#include "engine/core/common/Log.h"
#include "engine/tween/CallAfter.h"
#include "engine/tween/Sequence.h"
#include "environments/TapInteraction.h"
#include "environments/kiss/TapToKissRobert.h"
#include "environments/phone/PubPhone.h"
#include "framework/config/GameConfig.h"

using engine::Handle;
using engine::Tween;

namespace {

// Read at the moment of the kiss, not cached. Without a GameConfig instance the value comes from a
// default-built KissRobertVars, so the episode still has a delay to work with.
float DelayAfterKiss() {
    auto* config = TulvoSDK::GameConfig::Instance();
    return config ? config->Environments.KissRobert.DelayAfterKiss : KissRobertVars{}.DelayAfterKiss;
}

}  // namespace

void EnvironmentKissRobert::OnEnable() {
    EnvironmentBase::OnEnable();
    listeners.push_back(PubPhone::OnMessageSend.Subscribe(engine::Bind(this, &EnvironmentKissRobert::OnMessageSend)));
    listeners.push_back(TapToKissRobert::OnKissed.Subscribe(engine::Bind(this, &EnvironmentKissRobert::OnKissed)));
}

void EnvironmentKissRobert::OnDisable() {
    listeners.clear();
    // Clearing the list alone would only drop our references; the kill is what keeps a waiting
    // step from playing bubbles or arming the phone after the environment is disabled.
    for (auto& tween : pending) tween.Kill();
    pending.clear();
    EnvironmentBase::OnDisable();
}

void EnvironmentKissRobert::OnEnvironmentAction() {
    EnvironmentBase::OnEnvironmentAction();
    PopupSpawner::Play(_beforeStarsPopups.Get(), engine::Bind(this, &EnvironmentKissRobert::OnBeforeStarsPopupsDone));
}

void EnvironmentKissRobert::OnBeforeStarsPopupsDone() {
    Handle<EnvironmentKissRobert> self(this);
    // Appended intervals add up: the star trail plays at 0.5 s and the second bubbles at 0.5 +
    // 4.25 = 4.75 s. A missing star trail skips only its own step, and the timing stays the same.
    pending.push_back(engine::Sequence::Create()
                          .AppendInterval(StarTrailDelay)
                          .AppendCallback([self] {
                              if (self && self->_starTrail) self->_starTrail->Play();
                          })
                          .AppendInterval(AfterStarsDelay)
                          .AppendCallback([self] {
                              if (!self) return;
                              PopupSpawner::Play(self->_afterStarsPopups.Get(),
                                                 engine::Bind(self, &EnvironmentKissRobert::OnAfterStarPopupsDone));
                          })
                          .SetTarget(this));
}

void EnvironmentKissRobert::OnAfterStarPopupsDone() {
    if (auto* meter = _tapToKissRobert.Get())
        meter->ActivateTapToKiss();
    else
        engine::Log::Error("[EnvironmentKissRobert] no kiss meter: the episode cannot go on");
}

void EnvironmentKissRobert::OnKissed() {
    pending.push_back(engine::CallAfter(*this, DelayAfterKiss(), [](EnvironmentKissRobert& self) {
        if (auto* notification = self._pubPhoneNotification.Get()) {
            notification->ActivateInteraction();
            return;
        }
        // Without a notification the phone is never brought up from here, so OnMessageSend could
        // not be relied on to end the episode; the next button is requested directly instead.
        engine::Log::Error("[EnvironmentKissRobert] no phone notification: the next button now");
        self.ActivateNextButtonAutoDelay();
    }));
}

void EnvironmentKissRobert::OnMessageSend() { ActivateNextButtonAutoDelay(); }
