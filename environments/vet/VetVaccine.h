#pragma once
// The vet's vaccine, armed by its environment after the weighing: arming shows it; a tap pushes the
// plunger in and empties the liquid over Environments.Vet.VaccineTween, raises OnVaccineDone when the
// liquid is gone, and 0.4 s later the vaccine scales away.
#include "engine/core/Event.h"
#include "engine/core/Handle.h"
#include "engine/core/Node.h"
#include "environments/TapInteraction.h"

class VetVaccine final : public TapInteraction {
public:
    static inline engine::Event<> OnVaccineDone;

    static constexpr float PlungerZ = -1.322f;  // local z of the pushed plunger
    static constexpr float HideDelay = 0.4f;

    // Template data
    engine::Handle<engine::Node> _base;         // the vaccine, hidden until armed
    engine::Handle<engine::Node> _vaccineBack;  // the plunger
    engine::Handle<engine::Node> _vaccineMask;  // the liquid; its y scale shows what is left

    void ActivateInteraction() override;

protected:
    void OnPointerDown(engine::PointerEventData& data) override;
};
