/*
 * Wires a manual next button to the dressing book's ready event and the boy's completion event.
 */
#include "stages/dressing/BoyDressingCompleteButton.h"

#include "stages/dressing/DressingBookController.h"

BoyDressingCompleteButton::BoyDressingCompleteButton()
    : ManualNextButton(DressingBookController::OnStageReadyToPass, OnBoyDressingCompleted) {}
