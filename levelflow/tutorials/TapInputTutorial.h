#pragma once
// The tapping hand: placed on the target, it presses in and out for ever.
#include "engine/tween/Sequence.h"
#include "framework/motion/DefaultTween.h"
#include "levelflow/tutorials/TutorialTypeBase.h"

class TapInputTutorial final : public TutorialTypeBase {
public:
    // Scene data
    DefaultTweenV3 _tapTween;         // the pressed scale (Strength), duration and ease
    DefaultTweenDelay _releaseTween;  // hold (Delay), then back to scale 1
    int _poseIndex = 0;               // the next position of the multi-target loop; never reset
    engine::Sequence tutorialTween;   // the running hand loop

    using TutorialTypeBase::ActivateTutorial;
    void ActivateTutorial(const std::string& hint, glm::vec2 tutorialPos) override;  // yoyo press loop on the target
    // A restart loop that visits the positions in turn, one press each, 0.2 s apart.
    void ActivateTutorial(const std::string& hint, const std::vector<glm::vec2>& tutorialPos) override;

    static constexpr float PoseGapSeconds = 0.2f;

private:
    engine::Sequence PressSteps() const;  // press, hold, release
    void MoveToPose(const std::vector<glm::vec2>& positions);
};
