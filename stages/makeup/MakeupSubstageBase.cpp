/*
 * Ends a substage: the right hand is released, then the component disables itself.
 */
#include "stages/makeup/MakeupSubstageBase.h"

#include "stages/hands/HandController.h"

void MakeupSubstageBase::CompleteSubstage() {
    if (auto* hands = HandController::Instance()) hands->ReleaseRightHand();
    SetEnabled(false);
}
