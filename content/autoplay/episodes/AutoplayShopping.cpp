/*
 * Buys one priced bag and one free item that is not a bag, then taps the purchase button, with a
 * flag for each step so that none is repeated. Once the environment proves to be a shop, Tick
 * returns true on every path, so the turn stays here even when there is nothing to tap.
 */
#include "content/autoplay/episodes/AutoplayShopping.h"

#include <memory>

#include "engine/core/Node.h"
#include "engine/physics/Collider.h"
#include "environments/shopping/EnvironmentShopping.h"
#include "environments/shopping/ShoppingItemInteraction.h"
#include "environments/shopping/ShoppingPurchaseButton.h"

void AutoplayShopping::Register() {
    AutoplayEnvironment::Register(eEnvironments::Shopping, [] { return std::make_unique<AutoplayShopping>(); });
}

bool AutoplayShopping::Tick(AutoplayEnvironment& player, EnvironmentBase& environment, double) {
    auto* shop = dynamic_cast<EnvironmentShopping*>(&environment);
    if (!shop || shop->IsPurchased() || player.IsBusy()) return shop != nullptr;
    auto items = environment.GetNode()->GetComponentsInChildren<ShoppingItemInteraction>(false);
    // An item still in the air holds back the next tap, whichever step is due.
    for (auto* item : items)
        if (item->IsInAir()) return true;
    // Returns true only if it tapped something in this tick. When no item matches, done stays
    // false and the search is repeated on the next tick.
    auto pick = [&](bool isBag, bool isFree, bool& done) {
        if (done) return false;
        for (auto* item : items)
            if (item->IsArmed() && item->_isBag == isBag && item->_isFree == isFree) {
                player.Tap(item->GetNode());
                done = true;
                return true;
            }
        return false;
    };
    // The short circuit allows one tap a tick. The bag goes first if one is armed; otherwise the
    // shoes may be taken before it.
    if (pick(true, false, bagTapped) || pick(false, true, shoesTapped)) return true;
    if (!bagTapped || !shoesTapped) return true;  // the shelves are not armed yet
    engine::Node* button = shop->_purchaseButton.Get();
    // The button must have grown to practically full size before its single tap.
    if (!purchaseTapped && button && button->ActiveInHierarchy() && button->LocalScale().x >= 0.999f) {
        player.Tap(button);
        purchaseTapped = true;
    }
    return true;
}
