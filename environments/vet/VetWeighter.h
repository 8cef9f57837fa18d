#pragma once
// The vet's scale, armed by its environment once the dog stands on it: a tap weighs the dog. The weight
// is drawn in Environments.Vet.WeightRange; the label counts up from 0.6 of it by random steps of 0.2
// to 0.5 every WeightingIncreasePeriod seconds and stops at the first step at or above it (so it may
// pass the weight by up to 0.5); then OnWeighted is raised. Each tap weighs on its own.
#include <string>

#include "engine/core/Event.h"
#include "engine/core/Handle.h"
#include "engine/ui/graphics/Text.h"
#include "environments/TapInteraction.h"

class VetWeighter final : public TapInteraction {
public:
    static inline engine::Event<> OnWeighted;  // the label shows the final weight

    static constexpr float StartShare = 0.6f;  // of the drawn weight
    static constexpr float MinStep = 0.2f;
    static constexpr float MaxStep = 0.5f;

    // Template data
    engine::Handle<engine::Text> _weightText;

    // Queries
    int Steps() const { return steps; }       // steps of the latest weighing so far
    static std::string Format(float weight);  // two decimals, at least two digits before the point

protected:
    void OnEnable() override;  // the label shows "00.00"
    void OnPointerDown(engine::PointerEventData& data) override;

private:
    void Step(float current, float target, int weighing);

    int steps = 0;
    int weighings = 0;
};
