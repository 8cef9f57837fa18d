#pragma once
// The runner's play-again button: every tap on its collider raises OnPlayAgainButton (no haptic, and it
// stays tappable while its view is shown).
#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"

class StreamerPlayAgainButton final : public engine::Behaviour {
public:
    static inline engine::Event<> OnPlayAgainButton;

protected:
    void OnPointerDown(engine::PointerEventData&) override { OnPlayAgainButton.Raise(); }
};
