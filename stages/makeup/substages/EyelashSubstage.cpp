/*
 * Passes the stage's calls on to the eyelash pieces. ActivateSubstageObjects only punches them;
 * their colliders wait for Init in ActivateSubstage.
 */
#include "stages/makeup/substages/EyelashSubstage.h"

#include "engine/core/common/Log.h"
#include "stages/makeup/swatches/EyelashController.h"

void EyelashSubstage::ActivateSubstage(bool isLocked) {
    engine::Log::Error(std::string("HERER ") + (isLocked ? "True" : "False"));
    for (auto& lash : _eyelashControllers)
        if (lash) lash->Init(0, isLocked);
    if (RightPage) RightPage->SetActive(true);
    if (LeftPage) LeftPage->SetActive(true);
}

void EyelashSubstage::InitColors() {
    // Empty slots are skipped but still counted, so each piece keeps the data entry of its place.
    for (size_t i = 0; i < _eyelashControllers.size(); ++i)
        if (auto* lash = _eyelashControllers[i].Get()) lash->InitColors(static_cast<int>(i));
}

void EyelashSubstage::ActivateSubstageObjects() {
    for (auto& lash : _eyelashControllers)
        if (lash) lash->Punch();
}
