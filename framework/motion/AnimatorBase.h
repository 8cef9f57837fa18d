#pragma once
// Base of small components that each run one looping tween on their node (move, rotate, scale, blink a
// text, change a colour) and reset themselves at every game reset, unless their tween id is one of
// TweenIDsBase::IdsBase. Lifecycle: see Behaviour.h.
#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/tween/Tween.h"
#include "framework/motion/TweenIDs.h"

namespace TulvoSDK {

class AnimatorBase : public engine::Behaviour {
public:
    static constexpr int NoId = -9999;

    // Scene data
    bool PlayOnEnable = true;
    bool RandomStartTime = false;
    float StartTime = 0;  // 0..1 of Duration; the tween jumps there when strictly inside
    bool UsePresetTweenID = false;
    int Id = NoId;
    int PresetTweenID = TweenIDsBase::Default;
    float Duration = 1;  // seconds
    engine::Ease Ease = engine::Ease::Linear;
    bool IsRelative = false;
    engine::UpdateType UpdateType = engine::UpdateType::Normal;
    bool UpdateFrameIndependant = false;  // unscaled time
    int LoopCount = -1;                   // -1: endless
    engine::LoopType LoopType = engine::LoopType::Restart;

    // State
    bool m_IsPlaying = false;
    engine::Tween Tween;  // the running tween
    int FinalID() const { return UsePresetTweenID ? PresetTweenID : Id; }
    bool m_UsingLoops() const { return LoopCount > 0 || LoopCount == -1; }

    // Commands
    virtual void SetRestartAction() {}
    virtual void OnGameReset();     // ResetValues unless FinalID is spared
    virtual void ResetValues();     // StopAnimation; subclasses restore their kept value
    virtual void StartAnimation();  // kills the running tween (completing it); subclasses build theirs
    virtual void StopAnimation();
    virtual void RestartAnimation();
    virtual void PauseAnimation();
    void ContinueAnimation();
    virtual void SetId(const engine::Tween& i_Tween);

    int ExecutionOrder() const override { return eExecutionOrderBase::Animator; }

protected:
    void Awake() override;
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

    // The animator's settings on a freshly built tween: ease, relative, loops, update kind, id, start time.
    engine::Tween Configure(engine::Tween tween);

private:
    engine::Subscription gameReset;
};

}  // namespace TulvoSDK
