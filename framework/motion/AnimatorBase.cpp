/*
 * Gives each animator the same life cycle around one tween. Enabling resets the value and then
 * starts the tween if PlayOnEnable is set; disabling unsubscribes and stops it. Subclasses call
 * the base StartAnimation first, then pass their new tween to Configure, which stores it for later
 * stopping and pausing.
 */
#include "framework/motion/AnimatorBase.h"

#include <algorithm>

#include "engine/platform/Random.h"
#include "framework/managers/GameManagerBase.h"

namespace TulvoSDK {

void AnimatorBase::Awake() {
    // Configure ignores a StartTime of 1, so the cap keeps the highest draw usable.
    if (RandomStartTime) StartTime = std::min(engine::Random::Value01(), 0.999f);
}

void AnimatorBase::Start() { SetRestartAction(); }

void AnimatorBase::OnEnable() {
    gameReset = GameManagerBase::OnGameReset.Subscribe([h = engine::Handle<AnimatorBase>(this)] {
        if (h) h->OnGameReset();
    });
    ResetValues();
    if (PlayOnEnable) StartAnimation();
}

void AnimatorBase::OnDisable() {
    gameReset = {};
    StopAnimation();
}

void AnimatorBase::OnGameReset() {
    if (!TweenIDsBase::IsExcludedFromGameReset(FinalID())) ResetValues();
}

void AnimatorBase::ResetValues() { StopAnimation(); }

void AnimatorBase::StartAnimation() {
    Tween.Kill(true);
    m_IsPlaying = true;
}

void AnimatorBase::StopAnimation() {
    m_IsPlaying = false;
    // Completing the tween can move the value to its end, so subclasses must restore their start
    // value after this call.
    Tween.Kill(true);
}

void AnimatorBase::RestartAnimation() {
    ResetValues();
    StartAnimation();
}

void AnimatorBase::PauseAnimation() { Tween.Pause(); }

void AnimatorBase::ContinueAnimation() { Tween.Play(); }

void AnimatorBase::SetId(const engine::Tween& i_Tween) {
    if (!i_Tween.IsActive() || FinalID() == NoId) return;
    i_Tween.SetId(FinalID());
}

engine::Tween AnimatorBase::Configure(engine::Tween tween) {
    tween.SetEase(Ease).SetRelative(IsRelative).SetUpdate(UpdateType, UpdateFrameIndependant);
    if (m_UsingLoops()) tween.SetLoops(LoopCount, LoopType);
    SetId(tween);
    // StartTime is a share of Duration: 0.25 of 2 seconds jumps to 0.5.
    if (StartTime > 0 && StartTime < 1) tween.Goto(StartTime * Duration, true);
    Tween = tween;
    return tween;
}

}  // namespace TulvoSDK
