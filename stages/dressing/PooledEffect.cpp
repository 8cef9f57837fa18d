/*
 * Plays a pooled effect in two halves and then queues its node back to the pool. With Seconds at
 * 0.5, it grows from 0.2 to full scale in 0.25 s and stays for another 0.25 s.
 */
#include "stages/dressing/PooledEffect.h"

#include "engine/core/Node.h"
#include "framework/managers/PoolManager.h"

void PooledEffect::OnEnable() {
    if (Seconds <= 0) return;
    engine::Handle<PooledEffect> self(this);
    engine::Node* node = GetNode();
    node->SetLocalScale(glm::vec3(0.2f));
    pop = engine::Tween::ScaleTo(node, 1.0f, Seconds * 0.5f).SetEase(engine::Ease::OutBack).OnComplete([self] {
        if (!self) return;
        engine::Tween::DelayedCall(self->Seconds * 0.5f, [self] {
            if (!self) return;
            if (auto* pool = TulvoSDK::PoolManager::Instance()) pool->Queue(self->PoolType, self->GetNode());
        }).SetTarget(self.Get());
    });
}

void PooledEffect::OnDisable() { pop.Kill(); }
