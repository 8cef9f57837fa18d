/*
 * Runs an endless hint loop: the hand grows in, visits a target, and the end of that visit's
 * sequence starts the next. Starts come either at once with new targets or after a delay with a
 * pulse of the current ones. Stopping has to cover three stages, so it kills the pending delay,
 * kills the running visit and bumps run, which invalidates a grow-in whose callback is still to
 * come.
 */
#include "environments/MultipleTapTutorial.h"

#include "engine/core/Bind.h"
#include "engine/core/common/Log.h"
#include "engine/tween/CallAfter.h"
#include "engine/tween/shapes/Ease.h"
#include "framework/config/GameConfig.h"
#include "levelflow/helpers/BraloExtensions.h"
#include "levelflow/level/LevelManager.h"

using engine::Handle;
using engine::Node;
using engine::Tween;

void MultipleTapTutorial::OnEnable() {
    // The bound false makes a stage change shrink the hand away rather than cut it off.
    stageChanged = LevelManager::OnStageChanged.Subscribe(engine::Bind(this, &MultipleTapTutorial::StopHints, false));
}

void MultipleTapTutorial::OnDisable() {
    ++run;
    stageChanged = {};
    _hintSequence.Kill();
    _delayTween.Kill();
}

void MultipleTapTutorial::SetTargets(std::vector<Handle<Node>> targets) { _targets = std::move(targets); }

void MultipleTapTutorial::SetTargetsAndStart(std::vector<Handle<Node>> targets) {
    engine::Log::Error("显示手指引导==01");
    // Stopping comes before the new targets are set, so no old visit or delayed start carries on
    // alongside the new run.
    StopHints(true);
    SetTargets(std::move(targets));
    ShowAndVisit();
}

void MultipleTapTutorial::StartToCheckInput(float delay) {
    // A repeated call restarts the wait instead of queueing a second start.
    _delayTween.Kill();
    _delayTween = engine::CallAfter(*this, delay, [](MultipleTapTutorial& self) {
        self.PulseTargets();
        engine::Log::Error("显示手指引导==02");
        self.ShowAndVisit();
    });
}

void MultipleTapTutorial::StopHints(bool isInstant) {
    ++run;  // a hand still growing in does not start visiting
    _delayTween.Kill();
    _hintSequence.Kill();
    Node* hand = _movingHint.Get();
    if (!hand) return;
    // The gradual way is taken only for a hand that is showing; a hidden one is left alone.
    if (isInstant)
        hand->SetActive(false);
    else if (hand->ActiveSelf())
        BraloExtensions::ScaleDown(hand);
}

void MultipleTapTutorial::ShowAndVisit() {
    if (!_movingHint) {
        Visit();  // says what is missing
        return;
    }
    Handle<MultipleTapTutorial> self(this);
    // The callback compares the run number it captured with the current one. If the hand starts
    // growing in run 4 and StopHints makes it 5, the callback does nothing.
    BraloExtensions::ScaleUp(_movingHint.Get(), [self, started = run] {
        if (self && self->run == started && self->IsActiveAndEnabled()) self->Visit();
    });
}

void MultipleTapTutorial::PulseTargets() {
    auto* config = TulvoSDK::GameConfig::Instance();
    // Without a configuration the default InteractableVars apply.
    InteractableVars vars = config ? config->Game.Interactables : InteractableVars{};
    for (auto& target : _targets) {
        if (!target) continue;
        // Each target gets its own sequence, so they pulse together. These sequences are not kept
        // in a member, so StopHints does not kill them.
        engine::Sequence::Create()
            .Append(Tween::ScaleTo(target, vars.ScaleUpTween.Strength, vars.ScaleUpTween.Duration)
                        .SetEase(vars.ScaleUpTween.Ease))
            .AppendInterval(vars.StayDuration)
            .Append(Tween::ScaleTo(target, 1.0f, vars.ScaleDownTween.Duration).SetEase(vars.ScaleDownTween.Ease))
            .SetTarget(target.Get());
    }
}

void MultipleTapTutorial::Visit() {
    Node* hand = _movingHint.Get();
    const int count = static_cast<int>(_targets.size());
    Node* target = nullptr;
    // Tries each target at most once, so a list whose targets are all gone ends in the error below
    // instead of looping. With an empty list the body never runs, which also avoids a modulo by
    // zero. From _index 0 with three targets the order is 1, 2, 0; with a single target it is 0
    // each time.
    for (int tries = 0; hand && tries < count && !target; ++tries) {
        ++_index;
        target = _targets[static_cast<size_t>(_index % count)].Get();  // a target that is gone is skipped
    }
    if (!target) {
        engine::Log::Error("_movingHint=>" + (hand ? hand->Name() : std::string("null")) + ";  _targets.Count=>" +
                           std::to_string(count));
        return;
    }
    Handle<Node> h(hand);
    // The world position is taken at the start of the visit. On completion Visit runs again and
    // replaces _hintSequence, so the member refers to the visit in progress.
    _hintSequence = engine::Sequence::Create()
                        .Append(Tween::MoveTo(h, target->Position() + glm::vec3(0, 0, InFront), MoveSeconds))
                        .Append(Tween::ScaleTo(h, PressScale, PressSeconds).SetEase(engine::Ease::OutSine))
                        .AppendInterval(PauseSeconds)
                        .Append(Tween::ScaleTo(h, 1.0f, PressSeconds).SetEase(engine::Ease::OutSine))
                        .AppendInterval(PauseSeconds)
                        .OnComplete(engine::Bind(this, &MultipleTapTutorial::Visit))
                        .SetTarget(this);
}
