#pragma once
// One shop shelf: its items, the spot on the doll where each lands, the kind (bags or shoes) and the
// hint hand that travels over its items.
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "engine/core/Node.h"

class MultipleTapTutorial;
class ShoppingItemInteraction;

class InteractableItemGroup final : public engine::Behaviour {
public:
    // Template data
    std::vector<engine::Handle<ShoppingItemInteraction>> _tapInteractions;
    std::vector<engine::Handle<engine::Node>> _targetPositions;  // item i lands on _targetPositions[i]
    bool _isBag = false;
    engine::Handle<MultipleTapTutorial> _multipleTapTutorial;

    // Commands
    void ActivateItems();  // item i: index i, the kind, its spot; armed
    void StartHints();     // the hand over every item
    void StopHints(bool isInstant);
    void LockItems();  // after the purchase: nothing here arms again

    // Queries
    bool IsAnyInAir() const;
};
