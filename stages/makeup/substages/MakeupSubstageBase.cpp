/*
 * Leaving a pair frees the right hand, if there is a HandController, and disables the component.
 */
#include "stages/makeup/substages/MakeupSubstageBase.h"

#include "stages/hands/HandController.h"

void MakeupSubstageBase::CompleteSubstage() {
    if (auto* hands = HandController::Instance()) hands->ReleaseRightHand();
    SetEnabled(false);
}
