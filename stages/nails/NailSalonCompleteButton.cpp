/*
 * Gives the base button its two events: the hand's OnEnoughNailPlaced and its own
 * OnNailDesignDone.
 */
#include "stages/nails/NailSalonCompleteButton.h"

#include "stages/nails/NailSalonHand.h"

NailSalonCompleteButton::NailSalonCompleteButton()
    : ManualNextButton(NailSalonHand::OnEnoughNailPlaced, OnNailDesignDone) {}
