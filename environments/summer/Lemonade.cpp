/*
 * Moves the glass through stages that start one another: the tap's hop ends in Drink, whose last
 * callback is Empty, and the bubble's end leads to the event. The hop back runs beside the bubble,
 * and the event waits only for the bubble. IsBusy follows whichever movement was last put in
 * sequence.
 */
#include "environments/summer/Lemonade.h"

#include "engine/core/Bind.h"
#include "engine/tween/CallAfter.h"
#include "engine/tween/Tween.h"
#include "environments/summer/SlotJump.h"
#include "framework/audio/SoundManager.h"
#include "framework/config/GameConfig.h"

using engine::Handle;
using engine::Tween;

void Lemonade::OnPointerDown(engine::PointerEventData& data) {
    TapInteraction::OnPointerDown(data);
    sequence = SlotJump::Into(GetNode(), _targetPos.Get(), engine::Bind(this, &Lemonade::Drink));
}

void Lemonade::Drink() {
    engine::Node* mask = _mask.Get();
    sequence = engine::Sequence::Create().AppendInterval(DrinkDelay).AppendCallback(PlayDrinkSound);
    // Only the height goes to 0: a mask at (2, 3, 1) ends at (2, 0, 1). Without a mask an equal
    // interval keeps Empty at 1.75 s after the landing.
    if (mask)
        sequence.Append(Tween::ScaleTo(mask, mask->LocalScale() * glm::vec3(1, 0, 1), DrinkSeconds));
    else
        sequence.AppendInterval(DrinkSeconds);
    sequence.AppendCallback(engine::Bind(this, &Lemonade::Empty)).SetTarget(this);
}

void Lemonade::Empty() {
    drunk = true;
    if (auto* popup = _popup.Get()) {
        popup->GetNode()->SetActive(true);
        popup->ActivatePopup("", engine::Bind(this, &Lemonade::BubbleFinished));
    } else {
        // A glass without a bubble must still report, or the listener that arms the ring would
        // never run.
        BubbleFinished();
    }
    sequence = SlotJump::Into(GetNode(), _initialPos.Get(), {});
}

void Lemonade::PlayDrinkSound() {
    auto* config = TulvoSDK::GameConfig::Instance();
    auto* sound = SoundManager::Instance();
    if (!config || !sound) return;
    auto it = config->Sound.SummerSounds.find(eSummerSFX::Drink);
    sound->PlaySound(it != config->Sound.SummerSounds.end() ? &it->second : nullptr);
}

void Lemonade::BubbleFinished() {
    engine::CallAfter(*this, BubbleLinger, [](Lemonade& self) {
        auto raise = [] { OnLemonadeDrinked.Raise(); };
        if (auto* popup = self._popup.Get())
            popup->ClosePopup(raise);
        else
            raise();
    });
}
