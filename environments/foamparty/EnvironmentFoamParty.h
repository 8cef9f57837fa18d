#pragma once
// The foam party: bubbles, the boy walks in, bubbles, then the player taps the foam machine. The foam
// starts the dance of the boy, Amy and the doll, and Jack the DJ comes on 3.5 s later. While they
// dance, the DJ knob's local x k drives the sway (bound _xRotMax * k / 6), the bounce (from the boy's
// rest height up to _startYOffset + _maxY * k / 6) and the party lights' emission. This script never
// asks for the next button: the DJ slider on the knob does, after its first half unit of drag.
#include <vector>

#include "engine/anim/ParticleSystem.h"
#include "engine/core/Handle.h"
#include "engine/core/Node.h"
#include "engine/tween/Tween.h"
#include "environments/DollMover.h"
#include "environments/EnvironmentBase.h"
#include "levelflow/helpers/PopupSpawner.h"

class FoamPartyFoamMachine;

class EnvironmentFoamParty final : public EnvironmentBase {
public:
    static constexpr float WalkWaitFactor = 1.15f;    // x Game.DollMoveTween.Duration: the boy has come in
    static constexpr float JackDelay = 3.5f;          // seconds from the foam to Jack
    static constexpr float ParticleThrottle = 0.15f;  // seconds between two emission updates
    static constexpr float MinSpeed = 0.05f;          // the dance never stops or runs backwards
    static constexpr float RestDip = 0.02f;           // the bounce falls this share of |rest| below the rest

    // Template data
    engine::Handle<PopupSpawner> _beforeBoyPopups;
    engine::Handle<PopupSpawner> _afterBoyPopups;
    engine::Handle<PopupSpawner> _afterFoamPopups;
    engine::Handle<DollMover> _boyMover;
    engine::Handle<engine::Node> _boyTargetPos;
    engine::Handle<FoamPartyFoamMachine> _foamInteraction;
    engine::Handle<engine::Node> _jack;          // shown JackDelay after the foam
    engine::Handle<engine::Node> _jackTop;       // the knob; its local x is k
    engine::Handle<engine::Node> _boyCharacter;  // the dancing boy: world rotation (90, 0, sway)
    engine::Handle<engine::Node> _amy;           // dances in her own frame: local rotation (0, 0, sway)
    std::vector<engine::Handle<engine::ParticleSystem>> _particleSystems;
    std::vector<float> _initialEmissions;  // taken by SetRef
    float _speed = 6;
    float _maxY = 0.6f;
    float _xRotMax = 12;
    float _startYOffset = 0.3f;  // the bounce's top at k = 0, above the boy's rest height
    float _startOffset = 1.5f;

    // State
    std::vector<float> _initialPoses;  // rest heights at the foam: the boy, Amy, the doll (local y)
    float xRot = 0;
    float yPos = 0;
    bool _isIncreasing = true;
    bool _isIncreasingYPos = true;
    bool _isJackActive = false;  // the dance runs
    bool _isLocked = false;      // the emission was updated less than ParticleThrottle ago

    // Authoring: the party lights' emission multipliers as authored, and the base's references
    void SetRef() override;

    // Dance queries (read fresh from the knob)
    float xRotMax() const;
    float speed() const;
    float RestHeight() const;  // the boy's, 0 before the foam
    float BounceTop() const;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;  // the dance
    void OnEnvironmentAction() override;

private:
    void OnAfterBeforeBoyPopups();
    void AfterBoyMoved();
    void OnAfterBoyPopupsDone();
    void OnFoamPlayed();
    void Dance(float dt);
    float K() const;

    engine::Subscription foamPlayed;
    std::vector<engine::Tween> pending;  // delayed steps, killed with the party
    engine::Tween unlock;
};
