/*
 * Drives the home scene as a chain of static events and callbacks, in which the end of one step
 * arms the next tap or starts the next tween. The fireplace event leads to the dog's jumps, these
 * to the knock and the girl's walk, and the opened gate to James's entrance. Two flags bound the
 * dressing phase: jamesAtCenter begins it and jamesDressed ends it, and taps on the boy or panel
 * events outside it do nothing. Where bubbles, the dog's markers or a walker are missing, the step
 * is passed over and the chain goes on.
 */
#include "environments/home/EnvironmentHome.h"

#include "engine/core/Bind.h"
#include "engine/core/common/Log.h"
#include "environments/home/EnvironmentHomeFireplace.h"
#include "environments/home/HomeGate.h"
#include "environments/prom/PromBoyTapInteraction.h"
#include "environments/prom/PromDressedBoy.h"
#include "framework/config/GameConfig.h"
#include "levelflow/level/MiniStepManager.h"
#include "stages/dressing/boy/BoyDressingCompleteButton.h"
#include "stages/dressing/boy/DressingBookController.h"
#include "stages/selection/DogWof.h"

using engine::Handle;
using engine::Node;
using engine::Tween;

namespace {

// Returned by value, with default-constructed settings when there is no GameConfig, so callers
// need no null check.
HomeChillVars HomeVars() {
    auto* config = TulvoSDK::GameConfig::Instance();
    return config ? config->Environments.HomeChill : HomeChillVars{};
}

// The pace comes from the PromNight settings, not from HomeChill: a change to BoyMoveTween there
// changes both walkers' pace here too.
DefaultTween BoyMove() {
    auto* config = TulvoSDK::GameConfig::Instance();
    return config ? config->Environments.PromNight.BoyMoveTween : DefaultTween{};
}

// Both walkers bob WalkLoops times at the boy's pace, tilting by `tilt` degrees round z.
DollMover::Walk HomeWalk(float tilt) {
    DollMover::Walk walk;
    walk.Loops = EnvironmentHome::WalkLoops;
    walk.HasTween = true;
    walk.Tween = BoyMove();
    walk.Degrees = {0, 0, tilt};
    return walk;
}

}  // namespace

// The dressing host gets its template name, scene root and owner before the tap listener that can
// open it is subscribed. The subscriptions are collected in listeners so that OnDisable can drop
// them together; otherwise a second enable would run each handler twice.
void EnvironmentHome::OnEnable() {
    EnvironmentBase::OnEnable();
    boyDressing._stageTemplate = _stageBoyDressing;
    boyDressing._sceneRoot = _environmentBase;
    boyDressing._environment = Handle<EnvironmentBase>(this);
    Handle<EnvironmentHome> self(this);
    boyDressing.OnReturned = engine::Bind(self, &EnvironmentHome::OnBoyReturned);
    listeners.push_back(
        DressingBookController::OnClothesWorn.Subscribe([self](const std::vector<Handle<BoyClothPiece>>& worn) {
            // The event is static and carries no stage, so clothes reach James's figure only while
            // the dressing opened from here has a stage.
            if (self && self->boyDressing.Stage())
                if (auto* figure = self->_promDressedBoy.Get()) figure->OnClothesWorn(worn);
        }));
    listeners.push_back(BoyDressingCompleteButton::OnBoyDressingCompleted.Subscribe([self] {
        if (self) self->boyDressing.Close();
    }));
    listeners.push_back(
        EnvironmentHomeFireplace::OnFireplaceLit.Subscribe(engine::Bind(self, &EnvironmentHome::OnFireplaceLit)));
    listeners.push_back(PromBoyTapInteraction::OnTapToBoy.Subscribe([self](Node* boy) {
        // The same window as in OnMinistepPanelDisappeared: James has reached the centre and has
        // not yet come back dressed.
        if (self && self->jamesAtCenter && !self->jamesDressed) self->boyDressing.Open(boy);
    }));
    listeners.push_back(MiniStepManager::OnMinistepPanelDisappeared.Subscribe(
        engine::Bind(self, &EnvironmentHome::OnMinistepPanelDisappeared)));
    listeners.push_back(HomeGate::OnGateOpened.Subscribe(engine::Bind(self, &EnvironmentHome::OnGateOpened)));
}

void EnvironmentHome::OnDisable() {
    listeners.clear();
    EnvironmentBase::OnDisable();
}

void EnvironmentHome::OnDestroy() { boyDressing.DestroyStage(); }

void EnvironmentHome::OnEnvironmentAction() {
    EnvironmentBase::OnEnvironmentAction();
    // The fireplace listens for this event and arms itself. It is raised when the bubbles are
    // done, or at once when there is no spawner, so the scene cannot stall here.
    auto lit = [] { OnFirePlaceInteractionActivate.Raise(); };
    if (auto* bubbles = _popupsBeforeDog.Get())
        bubbles->SpawnPopups(lit, false);
    else
        lit();
}

// Without the dog or either marker the jumps are skipped, but DogJumped is still called because
// the knock, the gate and James all follow from it. Otherwise the jumps run one after the other,
// and both marker positions are read now, while the sequence is being built, not when each jump
// starts.
void EnvironmentHome::OnFireplaceLit() {
    HomeChillVars vars = HomeVars();
    Node* dog = _dogWof ? _dogWof->GetNode()->Parent() : nullptr;
    if (!dog || !_dogJumpPositions[0] || !_dogJumpPositions[1]) {
        engine::Log::Error("[EnvironmentHome] no dog or jump positions: the dog stays");
        DogJumped();
        return;
    }
    Handle<Node> h(dog);
    engine::Sequence::Create()
        .AppendInterval(vars.DelayDogJumpAfterFire)
        .Append(Tween::LocalJumpTo(h, _dogJumpPositions[0]->LocalPosition(), vars.DogJumpTween.JumpPower, 1,
                                   vars.DogJumpTween.Duration))
        .Append(Tween::LocalJumpTo(h, _dogJumpPositions[1]->LocalPosition(), vars.DogJumpTween.JumpPower, 1,
                                   vars.DogJumpTween.Duration))
        .AppendCallback(engine::Bind(this, &EnvironmentHome::DogJumped))
        .SetTarget(this);
}

// Splits one delay around the bark: with a delay of 1.5 s the dog barks at 0.5 s and the bubbles
// start at 1.5 s, since the second interval is the remaining 1.0 s. Without stage settings the
// delay is 1 s.
void EnvironmentHome::DogJumped() {
    const EnvironmentStageVars* stage = environmentStageVars();
    float delay = stage ? stage->DelayToCompleteButton : 1.0f;
    Handle<EnvironmentHome> self(this);
    // Runs after the bubbles, or directly without them. Each nested callback fires later than the
    // one around it, so each checks the handle again in case the home has gone meanwhile.
    auto knock = [self] {
        if (!self) return;
        if (auto* knock = self->_knock.Get()) knock->Wof();
        Tween::DelayedCall(KnockToWalk, [self] {
            if (!self) return;
            // The gate is armed only on her arrival, so it cannot be opened while she is still
            // walking. If she cannot walk, WalkGirl calls back at once and the gate is armed all
            // the same.
            self->WalkGirl(self->_girlGatePos.Get(), [self] {
                if (self)
                    if (auto* gate = self->_gateTap.Get()) gate->ActivateInteraction();
            });
        }).SetTarget(self.Get());
    };
    engine::Sequence::Create()
        .AppendInterval(delay / 3)
        .AppendCallback([self] {
            if (self && self->_dogWof) self->_dogWof->Wof();
        })
        .AppendInterval(delay - delay / 3)
        .AppendCallback([self, knock] {
            if (!self) return;
            if (auto* bubbles = self->_popupsAfterDog.Get())
                bubbles->SpawnPopups(knock, false);
            else
                knock();
        })
        .SetTarget(this);
}

// The bobbing tilts the girl's own node, so her rotation has to be taken back to zero after the
// walk. With a missing girl or target, arrived is still called, because the gate and the next
// button depend on it.
void EnvironmentHome::WalkGirl(Node* target, std::function<void()> arrived) {
    DollMover* girl = _girl.Get();
    if (!girl || !target) {
        engine::Log::Error("[EnvironmentHome] the girl or her target is missing: she stays");
        if (arrived) arrived();
        return;
    }
    DollMover::Walk walk = HomeWalk(-WalkTilt);
    walk.Tilted = girl->GetNode();
    Handle<DollMover> h(girl);
    girl->MoveCharacter(target, walk, [h, arrived = std::move(arrived)] {
        if (!h) return;
        h->StopLook();
        Tween::LocalRotateTo(h->GetNode(), glm::vec3(0), TurnBackSeconds).SetTarget(h.Get());
        if (arrived) arrived();
    });
}

// Leaves the finish to its callers, unlike WalkGirl: OnGateOpened straightens his first child and
// SitDown stops his look.
void EnvironmentHome::WalkJames(Node* target, std::function<void()> arrived) {
    DollMover* james = _james.Get();
    if (!james || !target) {
        engine::Log::Error("[EnvironmentHome] James or his target is missing: he stays");
        if (arrived) arrived();
        return;
    }
    james->MoveCharacter(target, HomeWalk(WalkTilt), std::move(arrived));
}

void EnvironmentHome::OnGateOpened() {
    Handle<EnvironmentHome> self(this);
    WalkJames(_jamesTargetPos.Get(), [self] {
        if (!self) return;
        if (DollMover* james = self->_james.Get(); james && james->GetNode()->ChildCount() > 0)
            Tween::LocalRotateTo(james->GetNode()->Child(0), glm::vec3(0), JamesSettle).SetTarget(self.Get());
        Tween::DelayedCall(CenterDelay, [self] {
            if (!self) return;
            // Must be set before the panel is told: OnMinistepPanelDisappeared ignores the panel
            // while this flag is false, and then James would not be armed for his tap.
            self->jamesAtCenter = true;
            OnJamesMovedCenter.Raise();
            if (auto* panel = MiniStepManager::Instance()) panel->OnStageCompleted();
        }).SetTarget(self.Get());
    });
}

void EnvironmentHome::OnMinistepPanelDisappeared() {
    if (!jamesAtCenter || jamesDressed) return;
    if (auto* boy = _promBoy.Get()) boy->ActivateInteraction();
}

// The flag goes first, so that taps and panel events arriving while the bubbles play can no longer
// open the dressing again.
void EnvironmentHome::OnBoyReturned() {
    jamesDressed = true;
    auto sit = engine::Bind(this, &EnvironmentHome::SitDown);
    if (auto* bubbles = _popupsAfterJames.Get())
        bubbles->SpawnPopups(sit, true);
    else
        sit();
}

// Both walks start together, but only the girl's arrival leads to the next button; James's merely
// stops his look. If she or her chair is missing, her callback runs at once and the button still
// comes.
void EnvironmentHome::SitDown() {
    Handle<EnvironmentHome> self(this);
    WalkJames(_jamesSitPos.Get(), [self] {
        if (self && self->_james) self->_james->StopLook();
    });
    WalkGirl(_girlChairPos.Get(), [self] {
        if (!self) return;
        if (Node* chair = self->_girlChairPos.Get(); chair && self->_girl)
            Tween::LocalRotateTo(self->_girl->GetNode(), chair->LocalEulerAngles(), TurnBackSeconds)
                .SetTarget(self.Get());
        const EnvironmentStageVars* stage = self->environmentStageVars();
        Tween::DelayedCall(stage ? stage->DelayToCompleteButton : 1.0f,
                           engine::Bind(self, &EnvironmentHome::ActivateNextButton))
            .SetTarget(self.Get());
    });
}
