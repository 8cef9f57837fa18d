/*
 * Passes the stage's calls on to the blusher swatches and their brush, skipping empty handles.
 * ActivateSubstageObjects enables the brush and the colliders, and CompleteSubstage turns them off
 * again.
 */
#include "stages/makeup/substages/BlusherSubstage.h"

#include "stages/makeup/swatches/BlusherController.h"
#include "stages/makeup/tools/BlusherBrushController.h"

void BlusherSubstage::ActivateSubstage(bool isLocked) {
    if (_blusherBrushController) _blusherBrushController->Open();
    // The 0 carries no meaning: the swatch's Init ignores its index, and its place in the list is
    // set by InitColors.
    for (auto& swatch : _blusherControllers)
        if (swatch) swatch->Init(0, isLocked);
}

void BlusherSubstage::InitColors() {
    for (size_t i = 0; i < _blusherControllers.size(); ++i)
        if (auto* swatch = _blusherControllers[i].Get()) swatch->InitColors(static_cast<int>(i));
}

void BlusherSubstage::ActivateSubstageObjects() {
    if (_blusherBrushController) _blusherBrushController->SetEnabled(true);
    for (auto& swatch : _blusherControllers) {
        if (!swatch) continue;
        swatch->ActivateCollider();
        swatch->Punch();
    }
}

void BlusherSubstage::CompleteSubstage() {
    MakeupSubstageBase::CompleteSubstage();
    if (_blusherBrushController) _blusherBrushController->SetEnabled(false);
    for (auto& swatch : _blusherControllers)
        if (swatch) swatch->DeactivateCollider();
}
