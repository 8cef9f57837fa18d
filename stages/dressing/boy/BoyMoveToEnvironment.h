#pragma once
// Carries the boy with the right hand to his place at the environment's second place, then walks him
// to the kissing position. No event is raised.
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Handle.h"
#include "engine/core/Node.h"
#include "engine/tween/Tween.h"

class BoyMoveToEnvironment final : public engine::Behaviour {
public:
    static constexpr float DelayShare = 1.75f;  // of Game.EnvironmentStage.MoveDelayAfterHandBringed
    static constexpr float KissDelay = 4;       // seconds after he hangs at his place
    static constexpr float KissTurnSeconds = 0.74f;
    static constexpr float KissMoveSeconds = 0.75f;

    // Scene wiring
    engine::Handle<engine::Node> _righHandPos;
    engine::Handle<engine::Node> _doll;  // the boy's node that is scaled and turned
    engine::Handle<engine::Node> _boyTargePos;
    engine::Handle<engine::Node> _boyKissingPos;
    engine::Handle<engine::Node> _hearts;  // particle effect, shown when the turn ends

    void MoveToEnvironment();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void Carry();
    engine::Tween _rotationTween;
    engine::Subscription second;
};
