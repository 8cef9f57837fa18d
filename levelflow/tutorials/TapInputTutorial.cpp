/*
 * Presses the hand in and out on one target, or on several in turn. Both overloads let the base
 * show the overlay, stop the old loop, place the hand and loop the steps from PressSteps; they
 * differ in how the loop repeats and whether the hand moves between rounds.
 */
#include "levelflow/tutorials/TapInputTutorial.h"

#include "engine/core/Bind.h"
#include "engine/core/Node.h"
#include "engine/core/common/Log.h"
#include "engine/tween/TweenManager.h"

using engine::Handle;
using engine::Sequence;
using engine::Tween;

Sequence TapInputTutorial::PressSteps() const {
    Handle<engine::Node> pivot(PivotNode());
    return Sequence::Create()
        .Append(Tween::ScaleTo(pivot, _tapTween.Strength, _tapTween.Duration).SetEase(_tapTween.Ease))
        .AppendInterval(_releaseTween.Delay)
        .Append(Tween::ScaleTo(pivot, glm::vec3(1), _releaseTween.Tween.Duration).SetEase(_releaseTween.Tween.Ease));
}

void TapInputTutorial::ActivateTutorial(const std::string& hint, glm::vec2 tutorialPos) {
    TutorialTypeBase::ActivateTutorial(hint, tutorialPos);
    engine::Node* pivot = PivotNode();
    if (!pivot) return;
    HandPivot->SetAnchoredPosition(tutorialPos);
    engine::TweenManager::KillTarget(pivot);
    tutorialTween.Kill();
    // Yoyo plays the steps forwards and then backwards, so the hand does not jump between rounds.
    tutorialTween = PressSteps().SetLoops(-1, engine::LoopType::Yoyo).SetTarget(pivot);
}

void TapInputTutorial::ActivateTutorial(const std::string& hint, const std::vector<glm::vec2>& tutorialPos) {
    TutorialTypeBase::ActivateTutorial(hint, tutorialPos);
    engine::Node* pivot = PivotNode();
    if (!pivot) return;
    engine::TweenManager::KillTarget(pivot);
    tutorialTween.Kill();
    // Checked after the old loop is killed, so an empty list also stops a hand left running from
    // an earlier hint.
    if (tutorialPos.empty()) {
        engine::Log::Warning("[TapInputTutorial] no positions to show: the hand stays still");
        return;
    }
    // Places the hand for the first round; the step callback places it for the later ones, after
    // the gap.
    MoveToPose(tutorialPos);
    tutorialTween = PressSteps()
                        .AppendInterval(PoseGapSeconds)
                        .SetLoops(-1, engine::LoopType::Restart)
                        .OnStepComplete(engine::Bind(this, &TapInputTutorial::MoveToPose, tutorialPos))
                        .SetTarget(pivot);
}

void TapInputTutorial::MoveToPose(const std::vector<glm::vec2>& positions) {
    if (!HandPivot || positions.empty()) return;
    // The index keeps growing and wraps by the list's size: with 3 positions, index 4 gives
    // position 1. As it carries over, a new list can start partway through.
    HandPivot->SetAnchoredPosition(positions[static_cast<size_t>(_poseIndex) % positions.size()]);
    ++_poseIndex;
}
