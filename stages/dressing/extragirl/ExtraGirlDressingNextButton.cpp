/*
 * Passes the base button the event that opens it and the one its tap raises.
 */
#include "stages/dressing/extragirl/ExtraGirlDressingNextButton.h"

#include "stages/dressing/extragirl/ExtraGirlDressingBook.h"

ExtraGirlDressingNextButton::ExtraGirlDressingNextButton()
    : ManualNextButton(ExtraGirlDressingBook::OnStageReadyToPass, OnGirlDressingCompleted) {}
