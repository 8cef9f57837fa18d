/*
 * Builds a walk from separate tweens: the move acts on the figure's node, while the bob and the
 * tilt act on its look. MoveCharacter starts all three, and the two other walk commands only fill
 * in its options. Local and world walks store their move and tilt in different members, and both
 * share Tweener1 for the bob.
 */
#include "environments/DollMover.h"

#include "engine/core/common/Log.h"
#include "framework/config/GameConfig.h"

using engine::Handle;
using engine::Node;
using engine::Tween;

namespace {

DefaultTween WalkTween() {
    auto* config = TulvoSDK::GameConfig::Instance();
    return config ? config->Game.DollMoveTween : DefaultTween{};
}

}  // namespace

// Falls back to the node itself when it has no children, so the result is never null.
Node* DollMover::Look() const {
    if (Node* look = _rotationTransform.Get()) return look;
    Node* self = GetNode();
    return self->ChildCount() > 0 ? self->Child(0) : self;
}

// One loop is one half hop, so an even count ends back at the starting height and an odd one at
// BobHeight.
Tween DollMover::Bob(Node* look, int loops) const {
    return Tween::LocalMoveAxisTo(look, engine::Axis::Y, BobHeight, HalfHop).SetLoops(loops, engine::LoopType::Yoyo);
}

engine::Sequence DollMover::Tilt(Node* tilted, const Walk& walk) const {
    Tween turn = walk.TiltAbsolute ? Tween::LocalRotateTo(tilted, walk.Degrees, HalfHop)
                                   : Tween::LocalRotateBy(tilted, walk.Degrees, HalfHop);
    return engine::Sequence::Create().Append(turn).SetLoops(walk.Loops, engine::LoopType::Yoyo).SetTarget(tilted);
}

void DollMover::MoveCharacterToTargetPos(Node* targetPos, std::function<void()> callback) {
    MoveCharacter(targetPos, Walk{}, std::move(callback));
}

void DollMover::MoveCharacterToTargetPosWorld(Node* targetPos, std::function<void()> callback) {
    Walk walk;
    walk.World = true;
    MoveCharacter(targetPos, walk, std::move(callback));
}

void DollMover::MoveCharacter(Node* targetPos, const Walk& walk, std::function<void()> callback) {
    // Without a target nothing starts and the callback does not run.
    if (!targetPos) {
        engine::Log::Error("[DollMover] " + GetNode()->Name() + " has no target to walk to");
        return;
    }
    Node* look = Look();
    Node* tilted = walk.Tilted ? walk.Tilted.Get() : look;
    DefaultTween move = walk.HasTween ? walk.Tween : WalkTween();
    // Calling an empty std::function throws, so a walk without a callback is caught here.
    auto done = [callback = std::move(callback)] {
        if (callback) callback();
    };
    Tweener1 = Bob(look, walk.Loops);
    if (walk.World) {
        Sequence1 = Tilt(tilted, walk);
        Tweener2 = Tween::MoveTo(GetNode(), targetPos->Position(), move.Duration).SetEase(move.Ease).OnComplete(done);
    } else {
        Sequence0 = Tilt(tilted, walk);
        Tweener0 = Tween::LocalMoveTo(GetNode(), targetPos->LocalPosition(), move.Duration)
                       .SetEase(move.Ease)
                       .OnComplete(done);
    }
}

// The move is left running: the figure glides on to its target and the callback still follows.
void DollMover::StopLook() {
    Tweener1.Kill();
    Sequence0.Kill();
    Sequence1.Kill();
}

void DollMover::OnDisable() {
    Sequence0.Kill();
    Sequence1.Kill();
    Tweener0.Kill();
    Tweener1.Kill();
    Tweener2.Kill();
    Tweener3.Kill();
}
