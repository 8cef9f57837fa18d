/*
 * Gives the base button the event that opens it and its own completion event.
 */
#include "stages/dressing/boy/BoyDressingCompleteButton.h"

#include "stages/dressing/boy/DressingBookController.h"

BoyDressingCompleteButton::BoyDressingCompleteButton()
    : ManualNextButton(DressingBookController::OnStageReadyToPass, OnBoyDressingCompleted) {}
