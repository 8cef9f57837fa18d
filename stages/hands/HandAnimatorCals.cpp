/*
 * Registers the clip event names at wake and forwards each event to the scene's HandController;
 * without a controller the event does nothing.
 */
#include "stages/hands/HandAnimatorCals.h"

#include "stages/hands/HandController.h"

void HandAnimatorCals::Awake() {
    AddAnimationEvent("Holded", &HandAnimatorCals::Holded);
    AddAnimationEvent("ResetHand", &HandAnimatorCals::ResetHand);
    AddAnimationEvent("Released", &HandAnimatorCals::ResetHand);
}

void HandAnimatorCals::Holded() {
    if (auto* hands = HandController::Instance()) hands->CallActionCallback();
}

void HandAnimatorCals::ResetHand() {
    if (auto* hands = HandController::Instance()) hands->ResetHands();
}
