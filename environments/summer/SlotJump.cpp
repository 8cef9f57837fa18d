/*
 * Moves a prop into a slot with one tween sequence: it checks both nodes, reads the jump settings,
 * reparents the prop, then builds the motion.
 */
#include "environments/summer/SlotJump.h"

#include "engine/core/common/Log.h"
#include "engine/tween/Tween.h"
#include "framework/config/GameConfig.h"

using engine::Tween;

engine::Sequence SlotJump::Into(engine::Node* prop, engine::Node* slot, std::function<void()> onLanded) {
    if (!prop || !slot) {
        engine::Log::Error("[SlotJump] a prop or its slot is missing: nothing jumps");
        return {};
    }
    DefaultTweenJump jump;
    if (auto* config = TulvoSDK::GameConfig::Instance()) jump = config->Game.EnvironmentStage.JumpTween;
    // Reparenting comes before the tweens because their local zero then means the slot's own
    // origin; keeping the world pose prevents a visible snap at the start.
    prop->SetParent(slot, true);
    engine::Handle<engine::Node> node(prop);
    return engine::Sequence::Create()
        .Append(Tween::LocalRotateTo(node, glm::vec3(0), jump.Duration).SetEase(jump.Ease))
        .Join(Tween::LocalJumpTo(node, glm::vec3(0), jump.JumpPower, 1, jump.Duration).SetEase(jump.Ease))
        .AppendCallback([onLanded = std::move(onLanded)] {
            if (onLanded) onLanded();
        })
        .SetTarget(prop);
}
