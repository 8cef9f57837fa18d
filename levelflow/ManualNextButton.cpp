/*
 * A next-stage button driven by two events given at construction: one makes it ready, the other is
 * raised after an approved press. Only their addresses are kept, so both events must outlive the
 * button.
 */
#include "levelflow/ManualNextButton.h"

ManualNextButton::ManualNextButton(engine::Event<>& readyEvent, engine::Event<>& doneEvent)
    : readyEvent(&readyEvent), doneEvent(&doneEvent) {
    _manualEvent = true;
    _triggerManual = true;
}

void ManualNextButton::OnEnable() {
    NextStageButton::OnEnable();
    engine::Handle<ManualNextButton> self(this);
    ready = readyEvent->Subscribe([self] {
        if (self) self->ButtonReady();
    });
}

void ManualNextButton::OnDisable() {
    ready = {};
    NextStageButton::OnDisable();
}

void ManualNextButton::OnMouseDownApproved() {
    NextStageButton::OnMouseDownApproved();
    doneEvent->Raise();
}
