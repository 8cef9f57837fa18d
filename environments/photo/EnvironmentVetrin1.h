#pragma once
// A second concert stage: 0.5 s into the episode the sparkles and the stage light come on, two light
// sets start to alternate every _blinkPeriod seconds, and 1 s later a stage flash fires (the flash
// sprite to alpha 0.6, a 0.05 s hold, back to 0). The game reset switches everything off and ends the
// blinking at its next cycle. It shows no next button itself; its episode ends through the base's
// tap-to-place completion when its template has zones.
#include "engine/core/Handle.h"
#include "engine/core/Node.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/routine/Routine.h"
#include "engine/tween/Sequence.h"
#include "environments/EnvironmentBase.h"
#include "framework/motion/DefaultTween.h"

class EnvironmentVetrin1 final : public EnvironmentBase {
public:
    static constexpr float LightsDelay = 0.5f;  // seconds from the episode start
    static constexpr float FlashDelay = 1;      // seconds after the lights
    static constexpr float FlashAlpha = 0.6f;
    static constexpr float FlashHold = 0.05f;

    // Template data
    engine::Handle<engine::Node> _sparkles;
    engine::Handle<engine::Node> _environmentLight;
    engine::Handle<engine::Node> _lightSet1;
    engine::Handle<engine::Node> _lightSet2;
    float _blinkPeriod = 0.5f;                               // seconds
    engine::Handle<engine::SpriteRenderer> _spriteRenderer;  // the flash
    DefaultTween _flashOpenTween;
    DefaultTween _flashCloseTween;

    // State
    bool _isResetRoutine = false;  // the blink routine may run

    // Queries
    bool IsBlinking() const { return blink.IsRunning(); }

protected:
    void OnEnvironmentAction() override;
    void OnGameReset() override;

private:
    void LightsOn();
    void Flash();
    static engine::Routine Blink(engine::Handle<EnvironmentVetrin1> self);

    engine::RoutineHandle blink;
    engine::Sequence flash;
};
