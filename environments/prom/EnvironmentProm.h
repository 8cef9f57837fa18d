#pragma once
// Prom night: three prom stages in one scene. The step counter shows at the arrival and whenever a
// dressing returns; the mini-step panel follows stages 1 and 2 and the next stage starts once it has
// gone. Stage 2 dresses the boy and stage 3 Sharon, each in its dressing opened by this environment
// between two transitions; then everyone gathers and Jack the DJ comes on. While he plays, the knob's
// local x k drives the boy's sway and hop, the doll's, and the party lights' emission.
#include <vector>

#include "engine/anim/ParticleSystem.h"
#include "engine/core/Event.h"
#include "engine/core/Handle.h"
#include "engine/core/Node.h"
#include "engine/tween/Tween.h"
#include "environments/EnvironmentBase.h"
#include "environments/ExtraDressingHost.h"

class PromDressedBoy;
class PromStageBase;

class EnvironmentProm final : public EnvironmentBase {
public:
    static inline engine::Event<> OnMinistepScreen;  // the step counter shows

    static constexpr float ParticleThrottle = 0.15f;  // seconds between two emission updates
    static constexpr float MinSpeed = 0.05f;          // the bounce divides by the speed: it never reaches 0

    // Template data
    std::vector<engine::Handle<PromStageBase>> _stages;
    engine::Handle<engine::Node> _environmentBase;  // hidden while a dressing shows
    std::string _stageBoyDressing = "StageBoyDressing";
    std::string _stageExtraGirlDressing = "StageExtraGirlDressing";
    engine::Handle<PromDressedBoy> _promDressedBoy;
    engine::Handle<PromDressedBoy> _promDressedGirl;
    engine::Handle<engine::Node> _djbuttonTop;   // the knob; its local x is k
    engine::Handle<engine::Node> _boyCharacter;  // the dancing boy
    std::vector<engine::Handle<engine::ParticleSystem>> _particleSystems;
    std::vector<float> _initialEmissions;  // taken by SetRef
    float _speed = 30;
    float _maxY = 0.6f;
    float _xRotMax = 12;

    // State
    int _activeStageIndex = 0;
    engine::Handle<PromStageBase> _activeStage;
    float xRot = 0;
    float yPos = 0;
    float _speedAmplifier = 1;
    bool _isIncreasing = true;
    bool _isIncreasingYPos = true;
    bool IsJackActive = false;
    bool _isLocked = false;

    // Authoring: the particle systems' emission multipliers as authored
    void SetRef();

    // Dance queries (read fresh from the knob)
    float xRotMax() const;
    float speed() const;

    // Commands
    void ActivateNextStage();
    void ActivateNextButton() override;

    // Queries
    engine::Node* BoyDressing() const { return boyDressing.Stage(); }
    engine::Node* GirlDressing() const { return girlDressing.Stage(); }

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;  // an open dressing goes with the prom
    void Update() override;     // the dance
    void OnDollMovedToEnvironment(bool isSecond) override;
    void OnEnvironmentAction() override;

private:
    void OnMinistepPanelDisappeared();
    void Dance(float dt);
    float K() const;

    ExtraDressingHost boyDressing;
    ExtraDressingHost girlDressing;
    std::vector<engine::Subscription> listeners;
    engine::Tween unlock;
};
