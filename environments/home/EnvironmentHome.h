#pragma once
// The cosy home: the girl lights the fireplace, the dog jumps onto the sofa and barks, somebody knocks,
// the girl walks to the gate and the player opens it, James walks in and the mini-step panel marks the
// first step; once it has gone the player taps James and dresses him (the boy's dressing between two
// transitions); then both sit down and the next button follows the girl's arrival at her chair.
// Timings: the fire 0.5 s; the dog's jumps DelayDogJumpAfterFire after it; the bark
// DelayToCompleteButton / 3 and the next bubbles DelayToCompleteButton after the second jump; the knock
// and 1 s later the girl's walk; James's centre 0.5 s after he arrives, when the gate closes and the
// panel slides in.
#include <array>

#include "engine/core/Event.h"
#include "engine/core/Handle.h"
#include "engine/core/Node.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tween.h"
#include "environments/DollMover.h"
#include "environments/EnvironmentBase.h"
#include "environments/ExtraDressingHost.h"
#include "levelflow/helpers/PopupSpawner.h"

class DogWof;
class HomeGate;
class EnvironmentHomeFireplace;
class PromBoyTapInteraction;
class PromDressedBoy;

class EnvironmentHome final : public EnvironmentBase {
public:
    static inline engine::Event<> OnFirePlaceInteractionActivate;  // the first bubbles have closed
    static inline engine::Event<> OnJamesMovedCenter;              // 0.5 s after James has come in

    static constexpr float KnockToWalk = 1;         // seconds from the knock to the girl's walk
    static constexpr float TurnBackSeconds = 0.1f;  // the girl's rotation back after a walk
    static constexpr float JamesSettle = 0.15f;     // James's body back to no rotation
    static constexpr float CenterDelay = 0.5f;      // from James's arrival to OnJamesMovedCenter
    static constexpr int WalkLoops = 10;
    static constexpr float WalkTilt = 5;  // degrees: James's body +, the girl herself -

    // Template data
    engine::Handle<PopupSpawner> _popupsBeforeDog;
    engine::Handle<PopupSpawner> _popupsAfterDog;
    engine::Handle<PopupSpawner> _popupsAfterJames;
    engine::Handle<DogWof> _dogWof;  // its parent is the dog
    std::array<engine::Handle<engine::Node>, 2> _dogJumpPositions;
    engine::Handle<DogWof> _knock;
    engine::Handle<DollMover> _girl;  // the doll's place is under her
    engine::Handle<engine::Node> _girlGatePos;
    engine::Handle<engine::Node> _girlChairPos;
    engine::Handle<DollMover> _james;
    engine::Handle<engine::Node> _jamesTargetPos;
    engine::Handle<engine::Node> _jamesSitPos;
    engine::Handle<EnvironmentHomeFireplace> _fireplace;
    engine::Handle<HomeGate> _gateTap;
    engine::Handle<PromBoyTapInteraction> _promBoy;
    engine::Handle<PromDressedBoy> _promDressedBoy;
    engine::Handle<engine::Node> _environmentBase;  // hidden while the boy's dressing shows
    std::string _stageBoyDressing = "StageBoyDressing";

    // Queries
    engine::Node* BoyDressing() const { return boyDressing.Stage(); }
    bool IsJamesAtCenter() const { return jamesAtCenter; }

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;  // an open dressing goes with the home
    void OnEnvironmentAction() override;

private:
    void OnFireplaceLit();
    void DogJumped();
    void WalkGirl(engine::Node* target, std::function<void()> arrived);
    void WalkJames(engine::Node* target, std::function<void()> arrived);
    void OnGateOpened();
    void OnMinistepPanelDisappeared();
    void OnBoyReturned();
    void SitDown();

    ExtraDressingHost boyDressing;
    std::vector<engine::Subscription> listeners;
    bool jamesAtCenter = false;
    bool jamesDressed = false;
};
