#pragma once
// The boy standing in an environment (the home, the surfboard rental, the prom): once armed, a tap
// raises OnTapToBoy with his node, and the environment opens the boy's dressing.
#include "engine/core/Event.h"
#include "environments/TapInteraction.h"

class PromBoyTapInteraction final : public TapInteraction {
public:
    static inline engine::Event<engine::Node*> OnTapToBoy;  // the boy's node, to focus on

protected:
    void OnPointerDown(engine::PointerEventData& data) override;
};
