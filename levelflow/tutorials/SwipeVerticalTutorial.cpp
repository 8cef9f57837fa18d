/*
 * Runs the vertical swipe hint as one endless sequence on the hand's pivot: appear at the top,
 * wait, slide down, wait, disappear. The base class handles the hint text and the overlay's fade.
 */
#include "levelflow/tutorials/SwipeVerticalTutorial.h"

#include "engine/core/Bind.h"
#include "engine/core/Node.h"
#include "engine/tween/TweenManager.h"

using engine::Handle;
using engine::Sequence;
using engine::Tween;

void SwipeVerticalTutorial::ActivateTutorial(const std::string& hint, glm::vec2 tutorialPos) {
    TutorialTypeBase::ActivateTutorial(hint, tutorialPos);
    engine::Node* pivot = PivotNode();
    if (!pivot) return;
    float height = _tutorialLine ? _tutorialLine->Size().y * 0.5f : 0.0f;
    // The previous loop has to stop before the hand is placed, or it would go on moving and
    // scaling the same pivot.
    engine::TweenManager::KillTarget(pivot);
    handLoop.Kill();
    PlaceAtTop(height);
    pivot->SetLocalScale(glm::vec3(0));
    Handle<engine::Node> pivotHandle(pivot);
    Handle<engine::RectTransform> rect = HandPivot;
    handLoop =
        Sequence::Create()
            .Append(Tween::ScaleTo(pivotHandle, glm::vec3(1), _handAppearTween.Duration).SetEase(_handAppearTween.Ease))
            .AppendInterval(_handMovementTween.Delay)
            .Append(Tween::Float(height, -height, _handMovementTween.Tween.Duration,
                                 [rect](float y) {
                                     if (rect) rect->SetAnchoredPosition({rect->AnchoredPosition().x, y});
                                 })
                        .SetEase(_handMovementTween.Tween.Ease))
            .AppendInterval(_handDisappearTween.Delay)
            .Append(Tween::ScaleTo(pivotHandle, glm::vec3(0), _handDisappearTween.Tween.Duration)
                        .SetEase(_handDisappearTween.Tween.Ease))
            .SetLoops(-1, engine::LoopType::Restart)
            .OnStepComplete(engine::Bind(this, &SwipeVerticalTutorial::PlaceAtTop, height))
            .SetTarget(pivot);
}

// Also runs at the end of each round: the slide leaves the hand at the bottom, and the next round
// scales it in before moving it.
void SwipeVerticalTutorial::PlaceAtTop(float height) {
    if (auto* rect = HandPivot.Get()) rect->SetAnchoredPosition({rect->AnchoredPosition().x, height});
}
