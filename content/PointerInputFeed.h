#pragma once
// Feeds the pointer-input hub from the engine's pointer while the scene has no HUD input button to do
// it: press and release go to InputManager::InputDown and InputUp, whatever the press lands on. Idle as
// soon as a HUD with an input button exists, so the two never both report a press.
#include "engine/core/Behaviour.h"

class PointerInputFeed final : public engine::Behaviour {
public:
    int ExecutionOrder() const override { return -90; }  // before the hub's readers update

protected:
    void Update() override;

private:
    bool down = false;
};
