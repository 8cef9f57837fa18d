#include "environments/amusementpark/AmusementParkNextButton.h"

void AmusementParkNextButton::OnEnable() {
    ++_stageCounter;
    if (_stageCounter == EndingEnable) {
        _hasSecond = false;
        SetButtonSprites();
    }
    NextStageButton::OnEnable();
}

void AmusementParkNextButton::OnMouseDownApproved() {
    // Running the base first as well would fly the stars twice, or fly them from a button the base has
    // just hidden, which then never captures the level.
    if (_stageCounter == EndingEnable) {
        MarkTapped();
        LevelComplete();
        return;
    }
    NextStageButton::OnMouseDownApproved();
}
