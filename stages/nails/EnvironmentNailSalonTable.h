#pragma once
// The customer's table in the salon's first scene: once armed, a tap raises OnTableTap and the salon
// fades to the design scene.
#include "engine/core/Event.h"
#include "environments/TapInteraction.h"

class EnvironmentNailSalonTable final : public TapInteraction {
public:
    static inline engine::Event<> OnTableTap;

protected:
    void OnPointerDown(engine::PointerEventData& data) override;
};
