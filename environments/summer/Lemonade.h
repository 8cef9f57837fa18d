#pragma once
// The summer's lemonade glass: a tap makes it hop to the doll, where it empties (the drink sound and
// the mask shrinking to height 0 start together, 1 s after it lands), then it hops back while its own
// bubble speaks; when that bubble has closed the glass reports OnLemonadeDrinked.
#include "engine/core/Event.h"
#include "engine/core/Handle.h"
#include "engine/core/Node.h"
#include "engine/tween/Sequence.h"
#include "environments/TapInteraction.h"
#include "levelflow/helpers/PopupController.h"

class Lemonade final : public TapInteraction {
public:
    static inline engine::Event<> OnLemonadeDrinked;  // the glass is back and its bubble has closed

    static constexpr float DrinkDelay = 1;        // seconds from the landing to the first sip
    static constexpr float DrinkSeconds = 0.75f;  // the mask's height to 0
    static constexpr float BubbleLinger = 0.75f;  // seconds a finished bubble stays open

    // Template data
    engine::Handle<engine::Node> _mask;  // its local height shows the drink
    engine::Handle<PopupController> _popup;
    engine::Handle<engine::Node> _initialPos;  // where the glass stands
    engine::Handle<engine::Node> _targetPos;   // where it is drunk

    // Queries
    bool IsDrunk() const { return drunk; }
    bool IsBusy() const { return sequence.IsActive(); }  // hopping or emptying

protected:
    void OnPointerDown(engine::PointerEventData& data) override;

private:
    void Drink();  // the sips, from the landing
    void Empty();  // the bubble opens and the glass hops back
    static void PlayDrinkSound();
    void BubbleFinished();

    engine::Sequence sequence;
    bool drunk = false;
};
