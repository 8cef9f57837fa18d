#pragma once
// The ice cream for Emily. Her first bubbles, then her cup is armed; once it is at the work spot the
// spatula is armed for its crash, spread and scrape, which fills the cup with three scoops. 0.75 s
// after the cup is full the three toppings are armed and 1 s later their hint shows; the third topping
// tap disarms them all (a pending re-arm of a two-tap topping included), hides the hint and, 1.5 s
// later, arms the candy stick; 1.5 s after the candy stick the cup goes back, 2 s later Emily's last
// bubbles play and the next button follows DelayToCompleteButton after them.
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Handle.h"
#include "engine/core/Node.h"
#include "engine/tween/Tween.h"
#include "environments/EnvironmentBase.h"

class IceCreamBucket;
class IceCreamIngredient;
class IceCreamSpatula;
class MultipleTapTutorial;
class PopupSpawner;

class EnvironmentIceCream final : public EnvironmentBase {
public:
    static constexpr int ToppingCount = 3;          // topping taps before the candy stick
    static constexpr float ToppingsDelay = 0.75f;   // seconds from the full cup to the armed toppings
    static constexpr float HintDelay = 1;           // seconds from the armed toppings to their hint
    static constexpr float CandyStickDelay = 1.5f;  // seconds from the third topping
    static constexpr float CupBackDelay = 1.5f;     // seconds from the candy stick
    static constexpr float LastBubblesDelay = 2;    // seconds from the cup's way back

    // Template data
    engine::Handle<PopupSpawner> _beforeEmilyPopups;
    engine::Handle<PopupSpawner> _emilyPopups;
    engine::Handle<IceCreamBucket> _emilyBucket;
    engine::Handle<::IceCreamSpatula> IceCreamSpatula;
    std::vector<engine::Handle<IceCreamIngredient>> _ingredients;
    engine::Handle<IceCreamIngredient> _candyStick;
    engine::Handle<engine::Node> _ingredientHint;
    engine::Handle<MultipleTapTutorial> _multipleTapTutorial;

    // State
    engine::Handle<IceCreamBucket> ActiveBucket;
    int _addedIngredientAmount = 0;  // topping taps counted

    // Handlers
    void OnIceCreamBucketSelected(IceCreamBucket* bucket);
    void OnIceCreamAdded();
    void OnIngredientAdded();

    // Steps
    void ActivateEmilyIceBucket();
    void SetTargetBucket();

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnEnvironmentAction() override;

private:
    void StartToppingHint();
    void EndToppings();

    engine::Tween toppingHint;  // the hint due 1 s after the toppings are armed
    std::vector<engine::Subscription> listeners;
};
