/*
 * Enables the lipsticks when the pair is activated and disables them when it is left.
 * ActivateSubstageObjects is not overridden, so they stay as they are until ActivateSubstage runs.
 */
#include "stages/makeup/substages/LipstickSubstage.h"

#include "stages/makeup/tools/LipstickController.h"

void LipstickSubstage::ActivateSubstage(bool isLocked) {
    for (auto& lipstick : _lipstickControllers) {
        if (!lipstick) continue;
        lipstick->SetEnabled(true);
        lipstick->Init(0, isLocked);
    }
}

void LipstickSubstage::InitColors() {
    for (size_t i = 0; i < _lipstickControllers.size(); ++i)
        if (auto* lipstick = _lipstickControllers[i].Get()) lipstick->InitColors(static_cast<int>(i));
}

void LipstickSubstage::CompleteSubstage() {
    MakeupSubstageBase::CompleteSubstage();
    for (auto& lipstick : _lipstickControllers) {
        if (!lipstick) continue;
        // Each lipstick is closed while still enabled, and only then switched off.
        lipstick->CloseLipstick();
        lipstick->SetEnabled(false);
    }
}
