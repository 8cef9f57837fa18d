/*
 * Gives a swatch its colour from the shared blusher list and switches its collider for the
 * substage.
 */
#include "stages/makeup/swatches/BlusherController.h"

#include "engine/core/common/Log.h"
#include "stages/makeup/MakeupServices.h"

void BlusherController::InitColors(int index) {
    const auto& list = MakeupServices::Data().BlusherDatas;
    // With 6 entries, 0 to 5 pass; 6 leaves the index, the data and the picture as they were.
    if (index < 0 || index >= static_cast<int>(list.size())) {
        engine::Log::Warning("[BlusherController] no BlusherDatas entry " + std::to_string(index));
        return;
    }
    _index = index;
    _blusherData = list[static_cast<size_t>(index)];
    if (_backgroundImage) _backgroundImage->SetColor(_blusherData.MainColor);
}

void BlusherController::Init(int, bool isLocked) {
    // A locked call leaves the collider in its present state rather than switching it off.
    if (!isLocked) ActivateCollider();
}

void BlusherController::Punch() { MakeupServices::Punch(GetNode()); }

void BlusherController::ActivateCollider() {
    if (_selfCollider) _selfCollider->SetEnabled(true);
}

void BlusherController::DeactivateCollider() {
    if (_selfCollider) _selfCollider->SetEnabled(false);
}
