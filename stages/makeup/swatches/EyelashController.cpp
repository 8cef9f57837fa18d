/*
 * Holds one eyelash entry, chosen by its place in the list, and makes the piece available by
 * switching on its colliders in Init.
 */
#include "stages/makeup/swatches/EyelashController.h"

#include "engine/core/common/Log.h"
#include "stages/makeup/MakeupServices.h"
#include "stages/makeup/tools/MakeupDraggableObject.h"

void EyelashController::InitColors(int index) {
    const auto& list = MakeupServices::Data().EyelashDatas;
    // The range test runs before anything is stored, so a bad index keeps the earlier entry and
    // tint.
    if (index < 0 || index >= static_cast<int>(list.size())) {
        engine::Log::Warning("[EyelashController] no EyelashDatas entry " + std::to_string(index));
        return;
    }
    _index = index;
    _eyelashData = list[static_cast<size_t>(index)];
    if (_eyelash) _eyelash->SetColor(_eyelashData.EyelashColor);
}

void EyelashController::Init(int, bool isLocked) {
    // A piece on the face has its picture hidden; taking it again would carry an invisible lash.
    if (_draggableObject && _draggableObject->IsPlaced) return;
    // Returning here does not switch the colliders off; they keep their present state.
    if (isLocked) return;
    if (_selfCollider) _selfCollider->SetEnabled(true);
    if (_secondaryCollider) _secondaryCollider->SetEnabled(true);
}

void EyelashController::Punch() { MakeupServices::Punch(GetNode()); }
