#pragma once
// The runner's figure: a trigger contact with a block (tag "Block") ends the game. Its node, or a
// parent, carries a Rigidbody so that trigger pairs are found.
#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"

class StreamerDinoGamePlayer final : public engine::Behaviour {
public:
    static inline engine::Event<> OnDinoGameOver;

protected:
    void OnTriggerEnter(engine::Collider& other) override;
};
