#include "levelflow/helpers/AutoPoolReturn.h"

#include "engine/core/Bind.h"
#include "engine/core/Node.h"
#include "engine/tween/Tween.h"
#include "framework/managers/PoolManager.h"
#include "framework/motion/TweenIDs.h"
#include "levelflow/level/LevelManager.h"

using engine::Handle;

void AutoPoolReturn::OnEnable() {
    if (_delay == ReturnAtOnce) {
        // A game reset spares this id, so an effect taken just before a reset still goes home.
        engine::Tween::DelayedCall(0, engine::Bind(this, &AutoPoolReturn::OnPoolReturn), true)
            .SetId(TweenIDsBase::NoKillOnReset);
        return;
    }
    poolReturn = LevelManager::OnPoolReturn.Subscribe(engine::Bind(this, &AutoPoolReturn::OnPoolReturn));
}

void AutoPoolReturn::OnDisable() { poolReturn = {}; }

void AutoPoolReturn::OnPoolReturn() {
    if (auto* pool = TulvoSDK::PoolManager::Instance()) pool->Queue(_poolType, GetNode());
}
