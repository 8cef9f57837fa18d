/*
 * Takes an unlock effect from the pool and moves it, already active, under the caller's node with
 * a fresh local position and scale.
 */
#include "framework/managers/PoolManager.h"

namespace TulvoSDK {

engine::Node* PoolManager::DequeueUnlockEffect(engine::Node* parent) {
    engine::Node* effect = Dequeue(ePoolType::UnlockEffect);
    if (!effect) return nullptr;
    effect->SetParent(parent, false);
    effect->SetLocalPosition(glm::vec3(0));
    effect->SetLocalScale(glm::vec3(1));
    return effect;
}

}  // namespace TulvoSDK
