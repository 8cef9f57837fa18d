#pragma once
// The kiss meter: once shown, every press (InputManager::OnInputDown, anywhere) fills one of its N
// blocks and the value moves to the new fill in 0.4 s (out-sine); while nobody presses, one block
// drains per 0.75 s. The doll and Robert follow the value, from where they sat when the meter came to
// their kissing markers' x and angle (the boy's angle taken below 0: a marker at 350 degrees is -10).
// A press while all N blocks are full kisses: the meter hides 0.5 s later, OnKissed 1.25 s later, and
// at 1.75 s the two go back to their places.
#include <vector>

#include "engine/anim/ParticleSystem.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Handle.h"
#include "engine/core/Node.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tween.h"

class TapToKissRobert final : public engine::Behaviour {
public:
    static inline engine::Event<> OnKissed;  // the kiss, 1.25 s after the kissing press

    static constexpr float FillSeconds = 0.4f;    // out-sine, per press
    static constexpr float DrainSeconds = 0.75f;  // out-sine, per drained block
    static constexpr float HideAfter = 0.5f;      // seconds from the kissing press
    static constexpr float KissAfter = 1.25f;
    static constexpr float ReleaseAfter = 1.75f;
    static constexpr float BackSeconds = 0.25f;  // the release's move and turn

    // Template data
    engine::Handle<engine::Node> _boy;
    engine::Handle<engine::Node> _doll;
    engine::Handle<engine::Node> _boyTargetPos;                 // kissing pose: its local x and local z angle
    engine::Handle<engine::Node> _dollTargetPos;                // (the markers share the characters' parent)
    engine::Handle<engine::Node> _base;                         // the meter, scaled up when it starts
    std::vector<engine::Handle<engine::Node>> _progressBlocks;  // in filling order; N >= 1
    engine::Handle<engine::ParticleSystem> _hearts;             // while the meter runs
    std::vector<engine::Handle<engine::ParticleSystem>> _particleSystems;  // emission follows the fill
    std::vector<float> _initialEmissions;                                  // taken by SetRef

    // State
    int _index = 0;  // blocks filled
    float _valuePerIndex = 1;
    float _currentValue = 0;        // the fill shown, 0 to 1
    float _currentValueTemp = 0;    // the last fill's target
    glm::vec2 InitialBoyPosRot{0};  // local x, local z angle (0 to 360) when the meter started
    glm::vec2 InitialDollPosRot{0};
    bool _isActive = false;      // the characters follow the value
    bool _isIncreasing = false;  // a press's fill is running
    bool _isDone = false;        // the kiss is under way
    bool _isOnDelay = false;     // a drain step is running

    // Authoring: the effects' emission multipliers as authored
    void SetRef();

    // Commands
    void ActivateTapToKiss();
    void OnInputDown(glm::vec2 position);  // the position is not used
    void UpdateParticleRate();             // each effect at its authored rate x _index / N
    void OnNotificationTap();              // the release after the kiss
    void ResetTransformPosRot();

    // Queries
    int BlockCount() const { return static_cast<int>(_progressBlocks.size()); }
    bool IsListening() const { return presses.IsActive(); }

protected:
    void OnEnable() override;  // _valuePerIndex, and the effects start at the empty meter's rate
    void OnDisable() override;
    void Update() override;  // the characters follow, the idle meter drains

private:
    void SetLocalPosAndRot(engine::Node* character, const engine::Node* marker, glm::vec2 initial, bool isBoy);
    void Drain();
    engine::Tween TweenValue(float to, float seconds);

    engine::Subscription presses;
    engine::Sequence kiss;
    std::vector<engine::Tween> values;  // value tweens still running; each runs to its end
};
