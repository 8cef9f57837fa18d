/*
 * Stateless steps for a dance: the caller keeps the sway, bounce and direction, and passes them in
 * on each call. Missing nodes and dead particle handles are skipped.
 */
#include "environments/DanceMoves.h"

#include <algorithm>
#include <cmath>
#include <glm/gtc/quaternion.hpp>

#include "levelflow/level/LevelManager.h"

namespace dance {

// A remaining distance within one step lands exactly on the end, so repeated calls do not jitter
// around it.
float MoveTowards(float from, float to, float step) {
    if (std::abs(to - from) <= step) return to;
    return from + (to > from ? step : -step);
}

void PoseBoy(engine::Node* boy, float sway, float height) {
    if (!boy) return;
    boy->SetRotation(glm::quat(glm::radians(glm::vec3(90, 0, sway))));
    glm::vec3 p = boy->LocalPosition();
    boy->SetLocalPosition({p.x, height, p.z});
}

void PoseActiveDoll(float sway, float bounce) {
    auto* level = LevelManager::Instance();
    engine::Node* doll = level ? level->ActiveDollBase() : nullptr;
    if (!doll) return;
    doll->SetRotation(glm::quat(glm::radians(glm::vec3(0, sway, 0))));
    glm::vec3 p = doll->LocalPosition();
    doll->SetLocalPosition({p.x, p.y, bounce});
}

// With maxSway 20 the direction flips above 19 and below -19; in between it is kept.
void TurnSway(bool& increasing, float sway, float maxSway) {
    if (increasing && sway > maxSway * 0.95f)
        increasing = false;
    else if (!increasing && sway < maxSway * -0.95f)
        increasing = true;
}

void FollowKnob(const std::vector<engine::Handle<engine::ParticleSystem>>& systems,
                const std::vector<float>& initialEmissions, float k) {
    // k = 0 gives a quarter of the initial rate, k = 5 gives 1.25 times, and k = -1.25 or less
    // stops emission.
    const float multiplier = std::max(0.0f, k / 5 + 0.25f);
    for (size_t i = 0; i < systems.size() && i < initialEmissions.size(); ++i)
        if (auto* system = systems[i].Get()) system->rateOverTime = initialEmissions[i] * multiplier;
}

}  // namespace dance
