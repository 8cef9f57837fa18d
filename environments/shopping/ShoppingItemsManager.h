#pragma once
// The shop's picks worn later (Park2's dressing doll): when enabled it goes under the doll base's first
// child (local zero, no rotation, scale one) and shows Bags[SelectedBag] and Shoes[SelectedShoe]. A
// saved index outside its list shows none of that kind.
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "engine/core/Node.h"

class ShoppingItemsManager final : public engine::Behaviour {
public:
    // Template data: one object per shop item index, all hidden
    std::vector<engine::Handle<engine::Node>> Bags;
    std::vector<engine::Handle<engine::Node>> Shoes;

protected:
    void OnEnable() override;
};
