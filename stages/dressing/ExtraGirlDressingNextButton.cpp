#include "stages/dressing/ExtraGirlDressingNextButton.h"

#include "stages/dressing/ExtraGirlDressingBook.h"

void ExtraGirlDressingNextButton::OnEnable() {
    NextStageButton::OnEnable();
    engine::Handle<ExtraGirlDressingNextButton> self(this);
    ready = ExtraGirlDressingBook::OnStageReadyToPass.Subscribe([self] {
        if (self) self->ButtonReady();
    });
}

void ExtraGirlDressingNextButton::OnDisable() {
    ready = {};
    NextStageButton::OnDisable();
}

void ExtraGirlDressingNextButton::OnMouseDownApproved() {
    NextStageButton::OnMouseDownApproved();
    OnGirlDressingCompleted.Raise();
}
