/*
 * Raises the sorting orders of the sprites below the node by an offset and later subtracts it. It
 * works by differences, so changes other code makes meanwhile survive.
 */
#include "stages/dressing/SortingGroup.h"

#include "engine/core/Node.h"

void SortingGroup::OnEnable() {
    lifted.clear();
    for (auto* sprite : GetNode()->GetComponentsInChildren<engine::SpriteRenderer>(true)) {
        sprite->SetSortingOrder(sprite->SortingOrder() + SortingOrder);
        lifted.emplace_back(sprite);
    }
}

void SortingGroup::OnDisable() {
    for (auto& sprite : lifted)
        if (sprite) sprite->SetSortingOrder(sprite->SortingOrder() - SortingOrder);
    lifted.clear();
}

void SortingGroup::SetSortingOrder(int value) {
    // Going from 100 to 150 adds 50 to each lifted sprite; while disabled the list is empty and
    // only the field changes.
    int change = value - SortingOrder;
    SortingOrder = value;
    for (auto& sprite : lifted)
        if (sprite) sprite->SetSortingOrder(sprite->SortingOrder() + change);
}
