#pragma once
// The dragging hand: moves from one point to another with its mover's own duration, ease and loops.
#include "framework/motion/AnchorMover.h"
#include "levelflow/tutorials/TutorialTypeBase.h"

class DragTutorial final : public TutorialTypeBase {
public:
    // Scene data
    engine::Handle<TulvoSDK::AnchorMover> _mover;  // on the hand

    using TutorialTypeBase::ActivateTutorial;
    void ActivateTutorial(glm::vec2 startPos, glm::vec2 endPos) override;  // no text
};
