#pragma once
// One hint hand that travels from target to target, pressing on each, until StopHints or a stage change
// (the shop's shelves, the surfboards, the ice cream ingredients). Each visit takes 1.35 s: 0.25 s to
// the target (0.25 in front of it), a press to scale 0.75 and back (0.35 s each, out-sine), each
// followed by a 0.2 s pause. _index counts visits and is never reset, so with several targets a fresh
// run starts at the second one and a later run goes on with the rotation. A target that is gone is
// skipped. Disabling kills the running visit and the pending delayed start.
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Handle.h"
#include "engine/core/Node.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tween.h"

class MultipleTapTutorial final : public engine::Behaviour {
public:
    static constexpr float MoveSeconds = 0.25f;
    static constexpr float PressSeconds = 0.35f;
    static constexpr float PauseSeconds = 0.2f;
    static constexpr float PressScale = 0.75f;
    static constexpr float InFront = -0.25f;  // z offset from the target's world position

    // Template data
    engine::Handle<engine::Node> _movingHint;
    std::vector<engine::Handle<engine::Node>> _targets;

    // State
    int _index = 0;  // visits so far

    // Commands
    void SetTargetsAndStart(std::vector<engine::Handle<engine::Node>> targets);  // stops any hint at once first
    void SetTargets(std::vector<engine::Handle<engine::Node>> targets);
    void StartToCheckInput(float delay);  // after delay: every target pulses once, then the hand starts
    void StopHints(bool isInstant);       // instant: hand off at once; else it shrinks away

    // Queries
    bool IsVisiting() const { return _hintSequence.IsActive(); }
    bool IsWaiting() const { return _delayTween.IsActive(); }

protected:
    void OnEnable() override;   // LevelManager::OnStageChanged stops the hints
    void OnDisable() override;  // kills the visit and the pending start

private:
    void ShowAndVisit();
    void Visit();
    void PulseTargets();

    engine::Sequence _hintSequence;
    engine::Tween _delayTween;
    engine::Subscription stageChanged;
    int run = 0;  // bumped by every stop: a grow-in of an earlier run starts nothing
};
