#pragma once
// Stands in for the carry of the doll into the environment on the stand-in dolls: when the environment
// stage starts, and when the level announces a second place, it announces after the configured carry
// time that the doll hangs at the place, which starts the environment's episode.
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"

class PlaceholderCarrier final : public engine::Behaviour {
protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void CarryLater(bool isSecond);
    std::vector<engine::Subscription> listeners;
};
