/*
 * Moves the two hand pivots with tweens and lets the hand clips decide when stored work runs. An
 * arrival fires an animator trigger and stores the caller's action; the clip's hold event then
 * consumes it in CallActionCallback, and ResetHands ends the cycle. Both hands share that hold
 * event and that reset, so either clip acts on both. The tweens of the way home are listed per
 * hand, which lets a new fetch cancel one hand's return and leave the other's running.
 */
#include "stages/hands/HandController.h"

#include "engine/core/Bind.h"
#include "engine/core/common/Log.h"
#include "engine/tween/TweenManager.h"
#include "framework/config/GameConfig.h"
#include "framework/managers/GameManagerBase.h"
#include "levelflow/level/LevelManager.h"
#include "stages/dressing/boy/BoyClothPiece.h"
#include "stages/dressing/dog/DogClothPiece.h"
#include "stages/dressing/extragirl/ExtraGirlClothPiece.h"
#include "stages/dressing/girl/ClothPiece.h"
#include "stages/hands/AnimIDs.h"

using engine::Handle;
using engine::Node;
using engine::Tween;
using engine::TweenManager;

namespace {

constexpr float TapMoveSeconds = 0.25f;  // tap hint: move to a candidate
constexpr float TapWaitSeconds = 0.3f;   // tap hint: before and after each tap
constexpr float LeftHandScale = 1.25f;   // the diary's carry pose

// Read again at each move; without a config, a default-constructed tween setting is used.
DefaultTween HandMove() {
    auto* config = TulvoSDK::GameConfig::Instance();
    return config ? config->Game.DressingStage.HandMoveTween : DefaultTween{};
}

void KillAll(std::vector<Tween>& tweens) {
    for (auto& t : tweens) t.Kill();
    tweens.clear();
}

}  // namespace

// ---------------------------------------------------------------------------------------------------
// Lifecycle

void HandController::OnEnable() {
    gameReset = TulvoSDK::GameManagerBase::OnGameReset.Subscribe(engine::Bind(this, &HandController::OnGameReset));
}

void HandController::OnDisable() { gameReset = {}; }

void HandController::OnGameReset() {
    for (HandData* hand : {&_rightHand, &_leftHand}) {
        Node* pivot = hand->HandPivot.Get();
        if (!pivot) continue;
        // Reparenting keeps the world pose and may change the local scale to do so, hence the
        // scale is set after it. Unlike ResetHands, this puts the hand home at once, with no
        // tween.
        pivot->SetParent(GetNode(), true);
        if (Node* home = hand->HandInitialPos.Get()) pivot->SetPosition(home->Position());
        pivot->SetLocalScale(glm::vec3(1));
        pivot->SetActive(false);
    }
}

// ---------------------------------------------------------------------------------------------------
// Fetches and carries

void HandController::BringRightHand(Node* targetPos, std::function<void()> action, int targetAnim,
                                    float speedMultiplier) {
    Node* pivot = _rightHand.HandPivot.Get();
    if (!pivot || !targetPos) {
        engine::Log::Warning("[HandController] BringRightHand without a right hand or a target: ignored");
        return;
    }
    // Must come before the hand is shown and moved: the return still running would pull the pivot
    // home and hide it in the middle of the fetch.
    StopReturn(Side::Right);
    ShowHand(_rightHand, true);
    DefaultTween move = HandMove();
    // The factor multiplies the duration, so a larger value is slower: 0.4 s with a factor of 2
    // takes 0.8 s.
    float seconds = move.Duration * speedMultiplier;
    // The goal is the target's world position at this moment; a target that moves during the tween
    // is not followed. BringRightHandLocal follows it, through parenting.
    Tween::MoveTo(pivot, targetPos->Position(), seconds)
        .SetEase(move.Ease)
        .OnComplete(
            engine::Bind(this, &HandController::RightArrival, std::move(action), std::function<void()>{}, targetAnim));
    Tween::RotateTo(pivot, targetPos->EulerAngles(), seconds).SetEase(move.Ease);
}

void HandController::BringRightHandLocal(Node* targetPos, std::function<void()> action,
                                         std::function<void()> onHandBring, int targetAnim, float timeMultiplier,
                                         bool /*isScale: the right hand always scales back to 1*/) {
    Node* pivot = _rightHand.HandPivot.Get();
    if (!pivot || !targetPos) {
        engine::Log::Warning("[HandController] BringRightHandLocal without a right hand or a target: ignored");
        return;
    }
    StopReturn(Side::Right);
    ShowHand(_rightHand, true);
    // A Release trigger still set from an earlier fetch could otherwise end the new hold early.
    if (auto* animator = _rightHand.HandAnimator.Get()) animator->ResetTrigger(AnimIDs::ReleaseID());
    // Parent first, then tween: the goals below (zero position, zero angles, scale 1) are meant in
    // the target's space, and the hand travels along if the target moves.
    pivot->SetParent(targetPos, true);
    DefaultTween move = HandMove();
    Tween::ScaleTo(pivot, 1.0f, move.Duration).SetEase(move.Ease);
    Tween::LocalMoveTo(pivot, glm::vec3(0), move.Duration)
        .SetEase(move.Ease)
        .OnComplete(
            engine::Bind(this, &HandController::RightArrival, std::move(action), std::move(onHandBring), targetAnim));
    // The time factor stretches the turn alone; the move, which decides the arrival, keeps the
    // plain duration. With 0.5 s and a factor of 2 the hand arrives at 0.5 s and finishes turning
    // at 1 s.
    Tween::LocalRotateTo(pivot, glm::vec3(0), move.Duration * timeMultiplier).SetEase(move.Ease);
}

void HandController::BringLeftHand(Node* targetPos, std::function<void()> OnLeftHandBringed) {
    Node* pivot = _leftHand.HandPivot.Get();
    if (!pivot || !targetPos) {
        engine::Log::Warning("[HandController] BringLeftHand without a left hand or a target: ignored");
        return;
    }
    StopReturn(Side::Left);
    DefaultTween move = HandMove();
    // The callback runs straight from the tween's end. No trigger is fired and nothing is stored,
    // so this move does not wait for a hold event.
    Tween::MoveTo(pivot, targetPos->Position(), move.Duration)
        .SetEase(move.Ease)
        .OnComplete([done = std::move(OnLeftHandBringed)] {
            if (done) done();
        });
    Tween::RotateTo(pivot, targetPos->EulerAngles(), move.Duration).SetEase(move.Ease);
}

void HandController::BringLeftHandLocal(Node* targetPos, std::function<void()> action, int targetAnim,
                                        float timeMultiplier, bool isScale) {
    Node* pivot = _leftHand.HandPivot.Get();
    if (!pivot || !targetPos) {
        engine::Log::Warning("[HandController] BringLeftHandLocal without a left hand or a target: ignored");
        return;
    }
    ShowHand(_leftHand, true);
    // Stops whatever moves the pivot, the return home included, so the list can be emptied without
    // killing its entries one by one. It has to precede the new tweens, which have the same
    // target.
    TweenManager::KillTarget(pivot);
    leftReturn.clear();
    if (auto* animator = _leftHand.HandAnimator.Get()) animator->ResetTrigger(AnimIDs::ReleaseID());
    pivot->SetParent(targetPos, true);
    DefaultTween move = HandMove();
    float seconds = move.Duration * timeMultiplier;
    // Without isScale the hand keeps the size it has, such as one set by ScaleUpLeftHand.
    if (isScale) Tween::ScaleTo(pivot, 1.0f, move.Duration).SetEase(move.Ease);
    Handle<HandController> self(this);
    Tween::LocalMoveTo(pivot, glm::vec3(0), seconds)
        .SetEase(move.Ease)
        .OnComplete([self, action = std::move(action), targetAnim] {
            if (!self) return;
            if (auto* animator = self->_leftHand.HandAnimator.Get()) {
                animator->ResetTrigger(AnimIDs::HoldID());
                animator->SetTrigger(targetAnim);
            }
            // Stored for the next hold event. Unlike RightArrival, this arrival neither locks the
            // hand in LevelManager nor marks a hold as pending.
            self->LeftHandCallback = action;
        });
    Tween::LocalRotateTo(pivot, glm::vec3(0), seconds).SetEase(move.Ease);
}

void HandController::RightArrival(std::function<void()> action, std::function<void()> onHandBring, int targetAnim) {
    if (auto* level = LevelManager::Instance()) level->LockHand();
    // Set before onHandBring runs, so that a release made from inside that callback is accepted
    // and not dropped.
    rightHoldPending = true;
    if (onHandBring) onHandBring();
    if (auto* animator = _rightHand.HandAnimator.Get()) {
        // Clears a leftover Hold, which could otherwise play beside a different targetAnim. When
        // targetAnim is Hold itself, the next line sets it again.
        animator->ResetTrigger(AnimIDs::HoldID());
        animator->SetTrigger(targetAnim);
    }
    RightHandCallback = std::move(action);
}

void HandController::ReleaseRightHand() {
    // A stray release (a piece sent home after another took its place, a page pair closing) must not
    // free the hand in the middle of the next fetch.
    if (!rightHoldPending) {
        engine::Log::Info("[HandController] right-hand release without a hold pending: dropped");
        return;
    }
    // Cleared at once, so a second release for the same hold is dropped. The hand stays visible
    // and busy until ResetHands.
    rightHoldPending = false;
    if (Node* pivot = _rightHand.HandPivot.Get()) pivot->SetParent(GetNode(), true);
    if (auto* animator = _rightHand.HandAnimator.Get()) animator->SetTrigger(AnimIDs::ReleaseID());
}

void HandController::ReleaseLeftHand() {
    // There is no pending check on this side: each call fires the Release trigger.
    if (Node* pivot = _leftHand.HandPivot.Get()) pivot->SetParent(GetNode(), true);
    if (auto* animator = _leftHand.HandAnimator.Get()) animator->SetTrigger(AnimIDs::ReleaseID());
}

void HandController::ResetHands() {
    if (auto* level = LevelManager::Instance()) level->UnlockHand();
    rightHoldPending = false;
    // This also stops a fetch still on its way; its arrival would otherwise lock the hand again
    // and store a callback after the reset.
    for (HandData* hand : {&_rightHand, &_leftHand})
        if (Node* pivot = hand->HandPivot.Get()) TweenManager::KillTarget(pivot);
    rightReturn.clear();
    leftReturn.clear();
    _targetPiece.Reset();
    _targetPieceDog.Reset();
    _targetPieceBoy.Reset();
    _targetPieceGirl.Reset();
    // Actions that no hold event has run yet are dropped here, not run.
    RightHandCallback = nullptr;
    LeftHandCallback = nullptr;

    DefaultTween move = HandMove();
    for (Side side : {Side::Right, Side::Left}) {
        HandData& hand = Hand(side);
        if (auto* animator = hand.HandAnimator.Get()) {
            // Leftover hold triggers are cleared before Idle is played, since they could pull the
            // animator out of the rest state again.
            animator->ResetTrigger(AnimIDs::HoldID());
            animator->ResetTrigger(AnimIDs::HoldSmallID());
            animator->Play(AnimIDs::IdleID());
        }
        Node* pivot = hand.HandPivot.Get();
        if (!pivot) continue;
        pivot->SetParent(GetNode(), true);
        // Without a rest node the hand stays in place, yet the tween still runs its full time and
        // then hides it.
        glm::vec3 home = hand.HandInitialPos ? hand.HandInitialPos->Position() : pivot->Position();
        auto& own = side == Side::Right ? rightReturn : leftReturn;
        own.push_back(Tween::ScaleTo(pivot, 1.0f, move.Duration).SetEase(move.Ease));
        // Each hand hides itself, so a new fetch that stops one hand's return keeps that hand shown.
        Handle<Node> pivotHandle(pivot);
        own.push_back(Tween::MoveTo(pivot, home, move.Duration).SetEase(move.Ease).OnComplete([pivotHandle] {
            if (pivotHandle) pivotHandle->SetActive(false);
        }));
    }
}

void HandController::StopReturn(Side side) { KillAll(side == Side::Right ? rightReturn : leftReturn); }

// ---------------------------------------------------------------------------------------------------
// Poses and hints

void HandController::ScaleUpLeftHand(float scaleMultiplier) {
    // Replaces the scale, so repeated calls do not add up: a multiplier of 0.8 gives 1.25 x 0.8 =
    // 1 each time.
    if (Node* pivot = _leftHand.HandPivot.Get()) pivot->SetLocalScale(glm::vec3(LeftHandScale * scaleMultiplier));
}

void HandController::SetRightHandAnimation(int anim) {
    if (auto* animator = _rightHand.HandAnimator.Get()) animator->SetTrigger(anim);
}

void HandController::TapTutorial(const std::vector<Node*>& _positions) {
    Node* pivot = _rightHand.HandPivot.Get();
    // Null nodes are skipped before counting, so {A, null, B, C, D} gives A, B, C. Positions are
    // copied, so the loop does not depend on the nodes afterwards; one or two points still give a
    // hint, with a warning.
    std::vector<glm::vec3> points;
    for (Node* n : _positions)
        if (n && points.size() < 3) points.push_back(n->Position());
    if (!pivot || points.empty()) {
        engine::Log::Warning("[HandController] TapTutorial without a right hand or hint positions: no hint");
        return;
    }
    if (points.size() < 3) engine::Log::Warning("[HandController] TapTutorial expects three hint positions");
    ShowHand(_rightHand, true);
    SetRightHandAnimation(AnimIDs::SelectIdleID());
    IsTapTutorial = true;
    pivot->SetPosition(points.front());
    // The rotation comes from the first non-null node, the one that gave the first point, and
    // stays the same for the other points.
    for (Node* n : _positions)
        if (n) {
            pivot->SetRotation(n->Rotation());
            break;
        }
    // An earlier loop has to stop first, or two sequences would move the same pivot.
    _tapSequence.Kill();
    engine::Sequence sequence = engine::Sequence::Create();
    // Each point takes 0.25 + 0.3 + 0.3 = 0.85 s, so three points take 2.55 s.
    for (const glm::vec3& p : points) {
        sequence.Append(Tween::MoveTo(pivot, p, TapMoveSeconds).SetEase(engine::Ease::OutSine))
            .AppendInterval(TapWaitSeconds)
            .AppendCallback(engine::Bind(this, &HandController::SetRightHandAnimation, AnimIDs::SelectID()))
            .AppendInterval(TapWaitSeconds);
    }
    // The hand is already at the last point, so this move is a 0.25 s rest before the loop turns
    // back; with three points one pass lasts 2.8 s.
    sequence.Append(Tween::MoveTo(pivot, points.back(), TapMoveSeconds).SetEase(engine::Ease::OutSine))
        .SetLoops(-1, engine::LoopType::Yoyo);
    _tapSequence = sequence;
}

// ResetHands leaves the flag alone, so this call is what lets CallActionCallback run stored
// actions again.
void HandController::DeactivateTutorial() {
    _tapSequence.Kill();
    _tapSequence = {};
    IsTapTutorial = false;
}

// ---------------------------------------------------------------------------------------------------
// Targets and the hold event

void HandController::SetTargetPiece(ClothPiece* piece) { _targetPiece = piece; }
// Each overload fills its own handle and leaves the other three as they are; ResetHands clears all
// four.
void HandController::SetTargetPiece(DogClothPiece* piece) { _targetPieceDog = piece; }
void HandController::SetTargetPiece(BoyClothPiece* piece) { _targetPieceBoy = piece; }
void HandController::SetTargetPiece(ExtraGirlClothPiece* piece) { _targetPieceGirl = piece; }

void HandController::CallActionCallback() {
    if (IsTapTutorial) return;
    if (RightHandCallback) {
        // Taken out and cleared before the call, so a callback that stores a new action does not
        // lose it and a second hold event does not run the old one. The explicit null is needed
        // because a moved-from std::function has an unspecified value.
        auto callback = std::move(RightHandCallback);
        RightHandCallback = nullptr;
        callback();
    }
    if (LeftHandCallback) {
        auto callback = std::move(LeftHandCallback);
        LeftHandCallback = nullptr;
        callback();
    }
    // Comes after the callbacks, so a target they set is used, and after a ResetHands inside them
    // there is no target to follow.
    Node* pivot = _rightHand.HandPivot.Get();
    if (!pivot) return;
    // If several targets are set, the last in this order wins: dog, ClothPiece, boy, extra girl.
    if (auto* p = _targetPieceDog.Get()) pivot->SetParent(p->GetNode(), true);
    if (auto* p = _targetPiece.Get()) pivot->SetParent(p->GetNode(), true);
    if (auto* p = _targetPieceBoy.Get()) pivot->SetParent(p->GetNode(), true);
    if (auto* p = _targetPieceGirl.Get()) pivot->SetParent(p->GetNode(), true);
}

// ---------------------------------------------------------------------------------------------------
// Queries and helpers

bool HandController::IsRightHandShown() const { return _rightHand.HandPivot && _rightHand.HandPivot->ActiveSelf(); }
bool HandController::IsLeftHandShown() const { return _leftHand.HandPivot && _leftHand.HandPivot->ActiveSelf(); }

void HandController::ShowHand(HandData& hand, bool shown) {
    if (Node* pivot = hand.HandPivot.Get()) pivot->SetActive(shown);
}
