#include "stages/dressing/BoyDressingCompleteButton.h"

#include "stages/dressing/DressingBookController.h"

void BoyDressingCompleteButton::OnEnable() {
    NextStageButton::OnEnable();
    engine::Handle<BoyDressingCompleteButton> self(this);
    ready = DressingBookController::OnStageReadyToPass.Subscribe([self] {
        if (self) self->ButtonReady();
    });
}

void BoyDressingCompleteButton::OnDisable() {
    ready = {};
    NextStageButton::OnDisable();
}

void BoyDressingCompleteButton::OnMouseDownApproved() {
    NextStageButton::OnMouseDownApproved();
    OnBoyDressingCompleted.Raise();
}
