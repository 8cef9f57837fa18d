/*
 * A next button driven by two events its owner passes in: one opens it through ButtonReady, the
 * other reports its tap.
 */
#include "levelflow/buttons/ManualNextButton.h"

#include "engine/core/Bind.h"

ManualNextButton::ManualNextButton(engine::Event<>& readyEvent, engine::Event<>& doneEvent)
    : readyEvent(&readyEvent), doneEvent(&doneEvent) {
    _manualEvent = true;
    _triggerManual = true;
}

void ManualNextButton::OnEnable() {
    // The base closes the button and clears the old tap before ready can open it.
    NextStageButton::OnEnable();
    ready = readyEvent->Subscribe(engine::Bind(this, &ManualNextButton::ButtonReady));
}

void ManualNextButton::OnDisable() {
    ready = {};
    NextStageButton::OnDisable();
}

void ManualNextButton::OnMouseDownApproved() {
    NextStageButton::OnMouseDownApproved();
    doneEvent->Raise();
}
