/*
 * Carries the boy to his place in the environment when the level manager raises its second
 * environment event. The right hand grips him, and after a delay he is detached, moved and scaled
 * to the target while swaying, then straightened, parented there and let go. If a kissing pose is
 * wired, he then moves into it and the hearts appear. Hands and grip are checked before the fetch,
 * the target only at the carry.
 */
#include "stages/dressing/boy/BoyMoveToEnvironment.h"

#include "engine/core/Bind.h"
#include "engine/core/common/Log.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Sequence.h"
#include "framework/config/GameConfig.h"
#include "levelflow/helpers/BraloExtensions.h"
#include "levelflow/level/LevelManager.h"
#include "stages/dressing/DollMoveToEnvironment.h"
#include "stages/hands/AnimIDs.h"
#include "stages/hands/HandController.h"

using engine::Handle;
using engine::Node;
using engine::Tween;

void BoyMoveToEnvironment::OnEnable() {
    second =
        LevelManager::OnEnvironmentStageSecond.Subscribe(engine::Bind(this, &BoyMoveToEnvironment::MoveToEnvironment));
}

void BoyMoveToEnvironment::OnDisable() { second = {}; }

void BoyMoveToEnvironment::MoveToEnvironment() {
    auto* hands = HandController::Instance();
    if (!hands || !_righHandPos) {
        engine::Log::Warning("[BoyMoveToEnvironment] no hands or grip: the boy is not carried");
        return;
    }
    auto* config = TulvoSDK::GameConfig::Instance();
    float delay = (config ? config->Game.EnvironmentStage.MoveDelayAfterHandBringed : 0) * DelayShare;
    // The callbacks hold a handle instead of this, because the boy may be destroyed before the
    // hand arrives or the delay runs out.
    Handle<BoyMoveToEnvironment> self(this);
    hands->BringRightHandLocal(
        _righHandPos.Get(), {},
        [self, delay] {
            if (!self) return;
            Tween::DelayedCall(delay, engine::Bind(self, &BoyMoveToEnvironment::Carry)).SetTarget(self.Get());
        },
        AnimIDs::HoldID(), 1.5f, false);
}

void BoyMoveToEnvironment::Carry() {
    Node* target = _boyTargePos.Get();
    if (!target) {
        engine::Log::Error("[BoyMoveToEnvironment] no place for the boy: the carry stops here");
        // The hand is already holding at this point, so it must be let go before giving up.
        if (auto* hands = HandController::Instance()) hands->ReleaseRightHand();
        return;
    }
    Node* self = GetNode();
    Node* doll = _doll ? _doll.Get() : self;
    self->SetParent(nullptr, true);
    // The lift is added to each sprite's own order, so sprites at 3 and 5 stay two apart.
    for (auto* sprite : self->GetComponentsInChildren<engine::SpriteRenderer>(false))
        sprite->SetSortingOrder(sprite->SortingOrder() + DollMoveToEnvironment::SortingLift);
    auto* config = TulvoSDK::GameConfig::Instance();
    EnvironmentStageVars vars = config ? config->Game.EnvironmentStage : EnvironmentStageVars{};
    // The sway turns the first child while the move acts on the root, so the path is unaffected by
    // the turning; a node without children sways itself.
    Node* swing = self->ChildCount() > 0 ? self->Child(0) : self;
    _rotationTween =
        Tween::LocalRotateBy(swing, {0, 0, vars.HandRotationTween.Strength.y}, vars.HandRotationTween.Duration)
            .SetLoops(-1, engine::LoopType::Yoyo);
    // The sway loops without end, so the sequence keeps this copy to stop it on arrival, even if
    // the component is gone by then.
    engine::Tween sway = _rotationTween;
    Handle<BoyMoveToEnvironment> handle(this);
    Handle<Node> targetHandle(target);
    Handle<Node> dollHandle(doll);
    // Move and scale run together. The sway is killed before the straightening turn because both
    // write the same node's rotation and would fight over it.
    engine::Sequence::Create()
        .Append(Tween::MoveTo(self, target->Position(), vars.MoveToEnvironmentTween.Duration)
                    .SetEase(vars.MoveToEnvironmentTween.Ease))
        .Join(Tween::ScaleTo(doll, BraloExtensions::GetWorldScale(target), vars.MoveToEnvironmentTween.Duration)
                  .SetEase(vars.MoveToEnvironmentTween.Ease))
        .AppendCallback([sway] { sway.Kill(); })
        .Append(Tween::LocalRotateTo(swing, glm::vec3(0), vars.LastRotationSnapTween.Duration)
                    .SetEase(vars.LastRotationSnapTween.Ease))
        .AppendCallback([handle, targetHandle, dollHandle] {
            if (!handle) return;
            if (targetHandle) handle->GetNode()->SetParent(targetHandle.Get(), true);
            // Released even when the target has vanished, so the hand is not left holding.
            if (auto* hands = HandController::Instance()) hands->ReleaseRightHand();
            Node* kiss = handle->_boyKissingPos.Get();
            if (!kiss || !dollHandle) return;
            Handle<Node> hearts = handle->_hearts;
            // Turn and move start together after KissDelay, outside the sequence. The hearts wait
            // for the turn alone, so they show KissDelay plus KissTurnSeconds after the landing,
            // whether or not the move has ended.
            Tween::RotateTo(dollHandle, kiss->EulerAngles(), KissTurnSeconds).SetDelay(KissDelay).OnComplete([hearts] {
                if (hearts) hearts->SetActive(true);
            });
            Tween::MoveTo(dollHandle, kiss->Position(), KissMoveSeconds).SetDelay(KissDelay);
        })
        .SetTarget(self);
}
