#pragma once
// The shop: after the greeting the bag shelf's items are armed and its hint hand travels over them;
// each item picked jumps onto the doll (another of the same kind goes back to its shelf), and the total
// "总价 : " shows 50 coins for every picked item that is not free. After the first pick the shoe
// shelf's hints start and the purchase button grows in. The purchase spends the total from the
// in-level coins (never below 0), locks the reward stars, takes the snapshot, hides the button and
// completes the level 0.75 s later, without a next button. After it nothing in the shop arms again.
#include <array>

#include "engine/core/Handle.h"
#include "engine/core/Node.h"
#include "engine/tween/Tween.h"
#include "engine/ui/graphics/Text.h"
#include "environments/EnvironmentBase.h"
#include "levelflow/helpers/PopupSpawner.h"

class InteractableItemGroup;

class EnvironmentShopping final : public EnvironmentBase {
public:
    static constexpr int PricePerItem = 50;
    static constexpr float CompleteDelay = 0.75f;  // seconds from the purchase to the level's completion
    static constexpr const char* PriceCaption = "总价 : ";

    // Template data
    engine::Handle<PopupSpawner> _popupSpawner;
    std::array<engine::Handle<InteractableItemGroup>, 2> _interactableItemGroups;  // 0 bags, 1 shoes
    engine::Handle<engine::Text> _priceText;
    engine::Handle<engine::Node> _purchaseButton;  // hidden until the first pick

    // State
    std::array<bool, 2> _objectPriced{true, true};  // per kind: the current pick is free
    int _lastPrice = 0;

    // Queries
    bool IsPurchased() const { return purchased; }

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnEnvironmentAction() override;

private:
    void OnItemJumped(int index, bool isBag, bool isFree);
    void OnPurchase();

    engine::Subscription jumped;
    engine::Subscription purchase;
    bool purchased = false;
};
