#pragma once
// The girl friend standing at the prom: once armed, a tap raises OnTapToSharon with her node, and the
// prom opens her dressing.
#include "engine/core/Event.h"
#include "environments/TapInteraction.h"

class PromSharonTapInteraction final : public TapInteraction {
public:
    static inline engine::Event<engine::Node*> OnTapToSharon;

protected:
    void OnPointerDown(engine::PointerEventData& data) override;
};
