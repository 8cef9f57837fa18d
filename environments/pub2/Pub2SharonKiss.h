#pragma once
// Sharon's kiss in the second pub: she steps to her kissing pose and turns (0.25 s each), hearts rise
// when the turn ends and OnKissed is raised 0.75 s after the start; RotateBack returns her to her
// starting pose (0.15 s) and stops the hearts.
#include "engine/anim/ParticleSystem.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Handle.h"
#include "engine/core/Node.h"

class Pub2SharonKiss final : public engine::Behaviour {
public:
    static inline engine::Event<> OnKissed;  // 0.75 s after the kiss started

    static constexpr float KissSeconds = 0.25f;
    static constexpr float KissedAfter = 0.75f;
    static constexpr float BackSeconds = 0.15f;

    // Template data
    engine::Handle<engine::Node> _sharon;
    engine::Handle<engine::Node> _targetPos;   // the kissing pose (world)
    engine::Handle<engine::Node> _initialPos;  // her starting pose (world)
    engine::Handle<engine::ParticleSystem> _hearts;

    // Commands
    void Kiss();
    void RotateBack();

private:
    void MoveTo(engine::Node* pose, float seconds, std::function<void()> turned);
};
