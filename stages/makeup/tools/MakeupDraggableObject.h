#pragma once
// A lens or eyelash piece: carried above the face, it snaps onto the face target on contact and stays
// there (its picture hidden, the face target shows it) until another piece of its substage replaces it
// or the wipe removes it; then it returns to its holder through ResetObject.
#include "engine/core/Handle.h"
#include "engine/physics/Collider.h"
#include "stages/hands/HandDraggableObject.h"

class MakeupDraggableObject final : public HandDraggableObject {
public:
    static constexpr int CarriedSortingOrder = 150;  // above the face while carried

    // Scene wiring
    engine::Handle<engine::Collider> _secondCollider;

    // State
    int previousSortingOrder = 0;

    // Commands (no behaviour of their own)
    void CloseBase() {}
    void ActivateBase() {}

protected:
    void OnResetted(bool isHandRelease) override;
    void OnRightHandBringed() override;
    void OnTriggerEnter(engine::Collider& other) override;
};
