/*
 * Turns landed items into a price and allows one purchase. An item's landing event updates the
 * total for its kind, and a press on the button spends that total. The purchased flag closes these
 * paths: after it, late landings, further presses and a late end of the greeting change nothing.
 * The price and the flag outlast a disable, which drops only the subscriptions.
 */
#include "environments/shopping/EnvironmentShopping.h"

#include <algorithm>

#include "engine/core/Bind.h"
#include "engine/core/common/Log.h"
#include "environments/shopping/InteractableItemGroup.h"
#include "environments/shopping/ShoppingItemInteraction.h"
#include "environments/shopping/ShoppingPurchaseButton.h"
#include "framework/prefs/PlayerPrefManager.h"
#include "levelflow/buttons/StarController.h"
#include "levelflow/helpers/BraloExtensions.h"
#include "levelflow/level/LevelManager.h"

using engine::Handle;
using engine::Tween;

void EnvironmentShopping::OnEnable() {
    EnvironmentBase::OnEnable();
    jumped = ShoppingItemInteraction::OnItemJumped.Subscribe(engine::Bind(this, &EnvironmentShopping::OnItemJumped));
    purchase = ShoppingPurchaseButton::OnPurchaseButton.Subscribe(engine::Bind(this, &EnvironmentShopping::OnPurchase));
    // Hidden only while nothing is charged, so enabling the shop again after a paid pick leaves
    // the button as it is.
    if (auto* button = _purchaseButton.Get(); button && !purchased && _lastPrice == 0) button->SetActive(false);
}

void EnvironmentShopping::OnDisable() {
    jumped = {};
    purchase = {};
    EnvironmentBase::OnDisable();
}

void EnvironmentShopping::OnEnvironmentAction() {
    EnvironmentBase::OnEnvironmentAction();
    Handle<EnvironmentShopping> self(this);
    auto arm = [self] {
        if (!self || self->purchased) return;
        for (auto& group : self->_interactableItemGroups)
            if (group) group->ActivateItems();
        if (auto* bags = self->_interactableItemGroups[0].Get()) bags->StartHints();
    };
    if (auto* spawner = _popupSpawner.Get())
        spawner->SpawnPopups(arm, false);
    else
        arm();
}

void EnvironmentShopping::OnItemJumped(int, bool isBag, bool isFree) {
    if (purchased) return;
    // One slot per kind, where true means no charge, so an unpicked kind adds nothing. A paid bag
    // gives 50, paid shoes then make it 100, and swapping to a free bag brings it back to 50.
    _objectPriced[isBag ? 0 : 1] = isFree;
    _lastPrice = PricePerItem * static_cast<int>(std::count(_objectPriced.begin(), _objectPriced.end(), false));
    if (auto* picked = _interactableItemGroups[isBag ? 0 : 1].Get()) picked->StopHints(false);
    if (auto* text = _priceText.Get()) text->SetText(PriceCaption + std::to_string(_lastPrice));
    engine::Node* button = _purchaseButton.Get();
    // An inactive button marks the first pick, so the other shelf's hints start only while it is
    // hidden.
    if (button && !button->ActiveSelf()) {
        if (auto* other = _interactableItemGroups[isBag ? 1 : 0].Get()) other->StartHints();
        BraloExtensions::ScaleUp(button);
    }
}

void EnvironmentShopping::OnPurchase() {
    if (purchased) return;
    // A jump back to the shelf counts too: after a swap, a press is ignored until the old item has
    // returned.
    for (auto& group : _interactableItemGroups)
        if (group && group->IsAnyInAir()) return;  // the price is not settled yet
    purchased = true;
    for (auto& group : _interactableItemGroups) {
        if (!group) continue;
        group->LockItems();
        group->StopHints(true);
    }
    if (auto* prefs = TulvoSDK::PlayerPrefManager::Instance()) {
        int coins = prefs->MidLevelCoins();
        if (coins < _lastPrice)
            engine::Log::Warning("[EnvironmentShopping] the purchase of " + std::to_string(_lastPrice) +
                                 " takes only the " + std::to_string(coins) + " coins there are");
        // With 30 coins and a total of 100, the warning is logged and 0 is stored.
        prefs->SetMidLevelCoins(std::max(0, coins - _lastPrice));
    }
    if (auto* stars = StarController::Instance()) stars->IsStarsLocked = true;
    auto* level = LevelManager::Instance();
    if (level) level->Capture();
    if (auto* button = _purchaseButton.Get()) button->SetActive(false);
    Tween::DelayedCall(CompleteDelay, [] {
        if (auto* lm = LevelManager::Instance()) lm->CompleteStage(eCompleteRequest::Internal);
    }).SetTarget(this);
}
