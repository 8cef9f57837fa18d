/*
 * Gives a lens its two pictures from the shared makeup data and switches its colliders on when its
 * piece is free to be taken.
 */
#include "stages/makeup/swatches/LensController.h"

#include "engine/core/common/Log.h"
#include "stages/makeup/MakeupServices.h"
#include "stages/makeup/tools/MakeupDraggableObject.h"

void LensController::InitColors(int index) {
    const auto& list = MakeupServices::Data().LensDatas;
    // Checked before any write, so a bad index leaves _index, _lensData and both sprites agreeing
    // with each other.
    if (index < 0 || index >= static_cast<int>(list.size())) {
        engine::Log::Warning("[LensController] no LensDatas entry " + std::to_string(index));
        return;
    }
    _index = index;
    _lensData = list[static_cast<size_t>(index)];
    if (_lensBG) _lensBG->SetSprite(_lensData.LensImageBG);
    if (_lens) _lens->SetSprite(_lensData.LensImage);
}

void LensController::Init(int, bool isLocked) {
    if (_draggableObject && _draggableObject->IsPlaced) return;
    // Like a placed piece, a locked lens returns with its colliders as they were; nothing here
    // switches them off.
    if (isLocked) return;
    if (_selfCollider) _selfCollider->SetEnabled(true);
    if (_secondaryfCollider) _secondaryfCollider->SetEnabled(true);
}

void LensController::Punch() { MakeupServices::Punch(GetNode()); }
