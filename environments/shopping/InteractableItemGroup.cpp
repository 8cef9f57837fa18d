/*
 * Passes the environment's orders on to one shelf's items and its hint hand; ActivateItems must
 * run before a tap can place an item, since it hands out the index, kind and spot that the tap
 * uses.
 */
#include "environments/shopping/InteractableItemGroup.h"

#include "engine/core/common/Log.h"
#include "environments/MultipleTapTutorial.h"
#include "environments/shopping/ShoppingItemInteraction.h"

void InteractableItemGroup::ActivateItems() {
    for (size_t i = 0; i < _tapInteractions.size(); ++i) {
        ShoppingItemInteraction* item = _tapInteractions[i].Get();
        if (!item) continue;
        item->_index = static_cast<int>(i);
        item->_isBag = _isBag;
        // An item without a matching position gets an empty spot: with 3 positions, item 3 is
        // still armed, but its tap logs an error instead of jumping.
        item->_targetPos = i < _targetPositions.size() ? _targetPositions[i] : engine::Handle<engine::Node>();
        item->ActivateInteraction();
    }
}

void InteractableItemGroup::StartHints() {
    auto* hints = _multipleTapTutorial.Get();
    if (!hints) return;
    std::vector<engine::Handle<engine::Node>> targets;
    for (auto& item : _tapInteractions)
        if (item) targets.emplace_back(item->GetNode());
    hints->SetTargetsAndStart(std::move(targets));
}

void InteractableItemGroup::StopHints(bool isInstant) {
    if (auto* hints = _multipleTapTutorial.Get()) hints->StopHints(isInstant);
}

void InteractableItemGroup::LockItems() {
    for (auto& item : _tapInteractions)
        if (item) item->Lock();
}

bool InteractableItemGroup::IsAnyInAir() const {
    for (auto& item : _tapInteractions)
        if (item && item->IsInAir()) return true;
    return false;
}
