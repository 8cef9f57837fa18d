#pragma once
// The swiping hand: runs down the drawn line from its top end to its bottom end, again and again.
#include "engine/tween/Sequence.h"
#include "framework/motion/DefaultTween.h"
#include "levelflow/tutorials/TutorialTypeBase.h"

class SwipeVerticalTutorial final : public TutorialTypeBase {
public:
    // Scene data
    engine::Handle<engine::RectTransform> _tutorialLine;  // where the scene drew the line; its height is the run
    DefaultTween _handAppearTween;
    DefaultTweenDelay _handDisappearTween;
    DefaultTweenDelay _handMovementTween;

    using TutorialTypeBase::ActivateTutorial;
    void ActivateTutorial(const std::string& hint, glm::vec2 tutorialPos) override;  // the position is not used

private:
    void PlaceAtTop(float height);
    engine::Sequence handLoop;
};
