#pragma once
// The steps the DJ-knob dances share: the sway and bounce values walk towards their ends, the boy and the
// active doll take them, the sway turns just short of its ends, and the particles follow the knob.
#include <vector>

#include "engine/anim/ParticleSystem.h"
#include "engine/core/Handle.h"
#include "engine/core/Node.h"

namespace dance {

float MoveTowards(float from, float to, float step);  // never overshoots `to`

void PoseBoy(engine::Node* boy, float sway, float height);  // world turn (90, 0, sway), local y = height
void PoseActiveDoll(float sway, float bounce);              // world turn (0, sway, 0), local z = bounce

// Turns back at 95% of maxSway, so the slowing approach never stalls at the end.
void TurnSway(bool& increasing, float sway, float maxSway);

// Each system emits its initial rate times max(0, k / 5 + 0.25).
void FollowKnob(const std::vector<engine::Handle<engine::ParticleSystem>>& systems,
                const std::vector<float>& initialEmissions, float k);

}  // namespace dance
