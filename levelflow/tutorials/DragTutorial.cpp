#include "levelflow/tutorials/DragTutorial.h"

void DragTutorial::ActivateTutorial(glm::vec2 startPos, glm::vec2 endPos) {
    TutorialTypeBase::ActivateTutorial(startPos, endPos);
    auto* mover = _mover.Get();
    if (!mover) return;
    mover->StopAnimation();
    mover->m_InitialPosition = {startPos.x, startPos.y, 0};
    mover->FinalPosition = {endPos.x, endPos.y, 0};
    // The run starts at the start point, not where a previous run left the hand.
    if (auto* rect = mover->m_rectTransform.Get()) rect->SetAnchoredPosition3D(mover->m_InitialPosition);
    mover->StartAnimation();
}
