#pragma once
// The runner's exit button (also the arrow mini-game's): every tap on its collider raises OnExitButton
// (no haptic, and it stays tappable while its view is shown).
#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"

class StreamerExitButton final : public engine::Behaviour {
public:
    static inline engine::Event<> OnExitButton;

protected:
    void OnPointerDown(engine::PointerEventData&) override { OnExitButton.Raise(); }
};
