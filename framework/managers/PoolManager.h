#pragma once
// The game's pool, with the unlock effect helper.
#include "framework/managers/PoolManagerBase.h"

namespace TulvoSDK {

class PoolManager final : public PoolManagerBase {
public:
    engine::Node* DequeueUnlockEffect(engine::Node* parent);  // under parent, at local zero, scale one
};

}  // namespace TulvoSDK
