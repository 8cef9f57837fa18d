/*
 * Starts an endless up-and-down tween on its own node when the environment's actions event is
 * raised, and kills it when disabled.
 */
#include "environments/surf/SurferTween.h"

#include "engine/core/Bind.h"
#include "engine/core/Handle.h"
#include "engine/core/Node.h"
#include "engine/tween/shapes/Ease.h"
#include "environments/EnvironmentBase.h"

void SurferTween::OnEnable() {
    actions = EnvironmentBase::OnEnvironmentActions.Subscribe(engine::Bind(this, &SurferTween::Bob));
}

void SurferTween::OnDisable() {
    actions = {};
    bob.Kill();
}

void SurferTween::Bob() {
    // A repeated event replaces the running tween instead of adding a second one on the same axis.
    bob.Kill();
    engine::Node* node = GetNode();
    bob = engine::Tween::LocalMoveAxisTo(engine::Handle<engine::Node>(node), engine::Axis::Y,
                                         node->LocalPosition().y + Rise, HalfSeconds)
              .SetEase(engine::Ease::InOutSine)
              .SetLoops(-1, engine::LoopType::Yoyo)
              .SetId(node->Name())
              .SetTarget(this);
}
