#include "stages/nails/NailSalonCompleteButton.h"

#include "stages/nails/NailSalonHand.h"

void NailSalonCompleteButton::OnEnable() {
    NextStageButton::OnEnable();
    engine::Handle<NailSalonCompleteButton> self(this);
    enough = NailSalonHand::OnEnoughNailPlaced.Subscribe([self] {
        if (self) self->OnEnoughNailPlaced();
    });
}

void NailSalonCompleteButton::OnDisable() {
    enough = {};
    NextStageButton::OnDisable();
}

void NailSalonCompleteButton::OnMouseDownApproved() {
    NextStageButton::OnMouseDownApproved();
    OnNailDesignDone.Raise();
}
