#include "levelflow/AutoPoolReturn.h"

#include "engine/core/Node.h"
#include "engine/tween/Tween.h"
#include "framework/PoolManager.h"
#include "framework/TweenIDs.h"
#include "levelflow/LevelManager.h"

using engine::Handle;

void AutoPoolReturn::OnEnable() {
    Handle<AutoPoolReturn> self(this);
    if (_delay == ReturnAtOnce) {
        // A game reset spares this id, so an effect taken just before a reset still goes home.
        engine::Tween::DelayedCall(
            0,
            [self] {
                if (self) self->OnPoolReturn();
            },
            true)
            .SetId(TweenIDsBase::NoKillOnReset);
        return;
    }
    poolReturn = LevelManager::OnPoolReturn.Subscribe([self] {
        if (self) self->OnPoolReturn();
    });
}

void AutoPoolReturn::OnDisable() { poolReturn = {}; }

void AutoPoolReturn::OnPoolReturn() {
    if (auto* pool = TulvoSDK::PoolManager::Instance()) pool->Queue(_poolType, GetNode());
}
