#pragma once
// The shop's purchase button, a collider in the scene: a press raises OnPurchaseButton.
#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"

class ShoppingPurchaseButton final : public engine::Behaviour {
public:
    static inline engine::Event<> OnPurchaseButton;

protected:
    void OnPointerDown(engine::PointerEventData&) override { OnPurchaseButton.Raise(); }
};
