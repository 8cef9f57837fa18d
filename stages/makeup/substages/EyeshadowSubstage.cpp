/*
 * Passes the stage's calls on to the eyeshadow swatches and their brush, and asks for a tap hint
 * the first time the objects are activated. The brush and colliders enabled there are turned off
 * in CompleteSubstage.
 */
#include "stages/makeup/substages/EyeshadowSubstage.h"

#include "stages/makeup/MakeupServices.h"
#include "stages/makeup/swatches/EyeshadowController.h"
#include "stages/makeup/tools/EyeshadowBrushController.h"

void EyeshadowSubstage::ActivateSubstage(bool isLocked) {
    for (auto& swatch : _eyeshadowControllers)
        if (swatch) swatch->Init(0, isLocked);
    if (_eyeshadowBrushController) _eyeshadowBrushController->Open();
}

void EyeshadowSubstage::InitColors() {
    for (size_t i = 0; i < _eyeshadowControllers.size(); ++i)
        if (auto* swatch = _eyeshadowControllers[i].Get()) swatch->InitColors(static_cast<int>(i));
}

void EyeshadowSubstage::ActivateSubstageObjects() {
    // The flag is set on the first call and lives in this component, so coming back to the pair
    // asks for no second hint.
    if (!_isTutorialDone) {
        _isTutorialDone = true;
        MakeupServices::TapHint(_tutorialPos.Get());
    }
    if (_eyeshadowBrushController) _eyeshadowBrushController->SetEnabled(true);
    for (auto& swatch : _eyeshadowControllers) {
        if (!swatch) continue;
        swatch->ActivateCollider();
        swatch->Punch();
    }
}

void EyeshadowSubstage::CompleteSubstage() {
    // The base call comes first, so the right hand is released before the brush is disabled.
    MakeupSubstageBase::CompleteSubstage();
    if (_eyeshadowBrushController) _eyeshadowBrushController->SetEnabled(false);
    for (auto& swatch : _eyeshadowControllers)
        if (swatch) swatch->DeactivateCollider();
}
