/*
 * Counts the label up through a chain of delayed calls: a tap draws the target, then Step adds,
 * shows and schedules itself until the target is reached. The running value travels in the call's
 * arguments, so overlapping weighings keep separate totals.
 */
#include "environments/vet/VetWeighter.h"

#include <cstdio>

#include "engine/core/Bind.h"
#include "engine/platform/Random.h"
#include "engine/tween/Tween.h"
#include "environments/vet/EnvironmentVet.h"
#include "framework/config/GameConfig.h"

using engine::Handle;

std::string VetWeighter::Format(float weight) {
    char text[32];
    // The width of 5 includes the point and both decimals: 7.5 gives 07.50, and 123.5 simply grows
    // to 123.50.
    std::snprintf(text, sizeof text, "%05.2f", static_cast<double>(weight));
    return text;
}

void VetWeighter::OnEnable() {
    TapInteraction::OnEnable();
    if (auto* label = _weightText.Get()) label->SetText(Format(0));
}

void VetWeighter::OnPointerDown(engine::PointerEventData& data) {
    TapInteraction::OnPointerDown(data);
    const glm::vec2 range = EnvironmentVet::Vars().WeightRange;
    float target = engine::Random::Range(range.x, range.y);
    steps = 0;
    Step(StartShare * target, target, ++weighings);
}

void VetWeighter::Step(float current, float target, int weighing) {
    // Tested before stepping, so the final value stands on the label for one period before the
    // event.
    if (current >= target) {
        OnWeighted.Raise();
        return;
    }
    current += engine::Random::Range(MinStep, MaxStep);
    // An older chain that is still running must not add to the newest weighing's count.
    if (weighing == weighings) ++steps;
    if (auto* label = _weightText.Get()) label->SetText(Format(current));
    engine::Tween::DelayedCall(EnvironmentVet::Vars().WeightingIncreasePeriod,
                               engine::Bind(this, &VetWeighter::Step, current, target, weighing))
        .SetTarget(this);
}
