/*
 * Passes the book's ready event and the button's completion event to the base.
 */
#include "stages/dressing/ExtraGirlDressingNextButton.h"

#include "stages/dressing/ExtraGirlDressingBook.h"

ExtraGirlDressingNextButton::ExtraGirlDressingNextButton()
    : ManualNextButton(ExtraGirlDressingBook::OnStageReadyToPass, OnGirlDressingCompleted) {}
