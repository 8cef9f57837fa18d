/*
 * Leads the ice cream scene from Emily's first bubbles to the next button, arming the tap targets
 * of one step and waiting for the static event that ends it. The chosen cup arms the spatula, the
 * full cup arms the toppings, and a single counter tells topping taps from the candy stick's.
 * ActiveBucket, set when the cup is selected, is the cup that landed pieces are attached to and
 * that finally goes back.
 */
#include "environments/icecream/EnvironmentIceCream.h"

#include "engine/core/Bind.h"
#include "engine/tween/CallAfter.h"
#include "environments/MultipleTapTutorial.h"
#include "environments/icecream/IceCreamBucket.h"
#include "environments/icecream/IceCreamIngredient.h"
#include "environments/icecream/IceCreamSpatula.h"
#include "levelflow/helpers/BraloExtensions.h"
#include "levelflow/helpers/PopupSpawner.h"

using engine::Handle;
using engine::Tween;

void EnvironmentIceCream::OnEnable() {
    EnvironmentBase::OnEnable();
    listeners.push_back(
        IceCreamIngredient::OnIngredientAdded.Subscribe(engine::Bind(this, &EnvironmentIceCream::OnIngredientAdded)));
    listeners.push_back(
        IceCreamBucket::OnIceCreamAdded.Subscribe(engine::Bind(this, &EnvironmentIceCream::OnIceCreamAdded)));
    listeners.push_back(IceCreamBucket::OnIceCreamBucketSelected.Subscribe(
        engine::Bind(this, &EnvironmentIceCream::OnIceCreamBucketSelected)));
}

void EnvironmentIceCream::OnDisable() {
    listeners.clear();
    toppingHint.Kill();
    EnvironmentBase::OnDisable();
}

void EnvironmentIceCream::OnEnvironmentAction() {
    EnvironmentBase::OnEnvironmentAction();
    PopupSpawner::Play(_beforeEmilyPopups.Get(), engine::Bind(this, &EnvironmentIceCream::ActivateEmilyIceBucket));
}

void EnvironmentIceCream::ActivateEmilyIceBucket() {
    if (auto* cup = _emilyBucket.Get()) cup->ActivateInteraction();
}

// ActiveBucket has to be known before any topping is sent, because a landing piece looks it up to
// find its new parent.
void EnvironmentIceCream::OnIceCreamBucketSelected(IceCreamBucket* bucket) {
    ActiveBucket = bucket;
    if (auto* spatula = IceCreamSpatula.Get()) spatula->ActivateInteraction();
}

void EnvironmentIceCream::OnIceCreamAdded() {
    engine::CallAfter(*this, ToppingsDelay, [](EnvironmentIceCream& self) {
        for (auto& topping : self._ingredients)
            if (topping) topping->ActivateInteraction();
        // Kept in a member so that EndToppings can cancel it when three taps come within
        // HintDelay.
        self.toppingHint =
            Tween::DelayedCall(HintDelay, engine::Bind(&self, &EnvironmentIceCream::StartToppingHint)).SetTarget(&self);
    });
}

void EnvironmentIceCream::StartToppingHint() {
    if (_addedIngredientAmount >= ToppingCount) return;  // the toppings are done already
    if (auto* hint = _ingredientHint.Get()) BraloExtensions::ScaleUp(hint);
    std::vector<Handle<engine::Node>> targets;
    for (auto& topping : _ingredients)
        if (topping) targets.emplace_back(topping->GetNode());
    if (auto* tutorial = _multipleTapTutorial.Get()) tutorial->SetTargetsAndStart(std::move(targets));
}

// Toppings and candy stick raise the same event, so only the count tells them apart: taps 1 and 2
// change nothing else, tap 3 closes the toppings and arms the stick, and tap 4 is the stick
// itself.
void EnvironmentIceCream::OnIngredientAdded() {
    ++_addedIngredientAmount;
    if (_addedIngredientAmount == ToppingCount) {
        EndToppings();
        engine::CallAfter(*this, CandyStickDelay, [](EnvironmentIceCream& self) {
            if (self._candyStick) self._candyStick->ActivateInteraction();
        });
    } else if (_addedIngredientAmount == ToppingCount + 1) {
        engine::CallAfter(*this, CupBackDelay, [](EnvironmentIceCream& self) {
            // This only starts the timer for the last bubbles, so the cup sets off at the same
            // moment and not after them.
            self.SetTargetBucket();
            if (auto* cup = self.ActiveBucket.Get()) cup->MoveToInitialPos();
        });
    }
}

// The pending hint is killed first so that it cannot appear after the toppings are over. After
// quick taps the hint may not have been shown at all, hence the ActiveSelf check before scaling it
// down.
void EnvironmentIceCream::EndToppings() {
    toppingHint.Kill();
    for (auto& topping : _ingredients) {
        if (!topping) continue;
        topping->CancelReOpen();  // a two-tap topping must not come back as a fourth
        topping->DeactivateInteraction();
    }
    if (auto* hint = _ingredientHint.Get(); hint && hint->ActiveSelf()) BraloExtensions::ScaleDown(hint);
    if (auto* tutorial = _multipleTapTutorial.Get()) tutorial->StopHints(false);
}

void EnvironmentIceCream::SetTargetBucket() {
    Handle<EnvironmentIceCream> self(this);
    Tween::DelayedCall(LastBubblesDelay, [self] {
        if (!self) return;
        PopupSpawner::Play(self->_emilyPopups.Get(), [self] {
            if (!self) return;
            // Reset only now, when the bubbles are done, so that a later round would count its
            // toppings from zero.
            self->_addedIngredientAmount = 0;
            if (auto* cup = self->ActiveBucket.Get()) cup->SetEnabled(false);
            self->ActivateNextButtonAutoDelay();
        });
    }).SetTarget(this);
}
