/*
 * Passes the stage's calls on to the lens pieces: InitColors gives each its list place,
 * ActivateSubstageObjects punches them and ActivateSubstage hands over the lock state.
 */
#include "stages/makeup/substages/LensSubstage.h"

#include "stages/makeup/swatches/LensController.h"

void LensSubstage::ActivateSubstage(bool isLocked) {
    for (auto& lens : _lenses)
        if (lens) lens->Init(0, isLocked);
}

void LensSubstage::InitColors() {
    for (size_t i = 0; i < _lenses.size(); ++i)
        if (auto* lens = _lenses[i].Get()) lens->InitColors(static_cast<int>(i));
}

void LensSubstage::ActivateSubstageObjects() {
    for (auto& lens : _lenses)
        if (lens) lens->Punch();
}
