#include "environments/DollMover.h"

#include "engine/core/Log.h"
#include "framework/GameConfig.h"

using engine::Handle;
using engine::Node;
using engine::Tween;

namespace {

DefaultTween WalkTween() {
    auto* config = TulvoSDK::GameConfig::Instance();
    return config ? config->Game.DollMoveTween : DefaultTween{};
}

}  // namespace

Node* DollMover::Look() const {
    if (Node* look = _rotationTransform.Get()) return look;
    Node* self = GetNode();
    return self->ChildCount() > 0 ? self->Child(0) : self;
}

Tween DollMover::Bob(Node* look) const {
    return Tween::LocalMoveAxisTo(look, engine::Axis::Y, BobHeight, HalfHop).SetLoops(HopLoops, engine::LoopType::Yoyo);
}

engine::Sequence DollMover::Tilt(Node* look) const {
    return engine::Sequence::Create()
        .Append(Tween::LocalRotateBy(look, {0, 0, TiltDegrees}, HalfHop))
        .SetLoops(HopLoops, engine::LoopType::Yoyo)
        .SetTarget(look);
}

void DollMover::MoveCharacterToTargetPos(Node* targetPos, std::function<void()> callback) {
    if (!targetPos) {
        engine::Log::Error("[DollMover] " + GetNode()->Name() + " has no target to walk to");
        return;
    }
    Node* look = Look();
    DefaultTween walk = WalkTween();
    Tweener1 = Bob(look);
    Sequence0 = Tilt(look);
    Tweener0 = Tween::LocalMoveTo(GetNode(), targetPos->LocalPosition(), walk.Duration)
                   .SetEase(walk.Ease)
                   .OnComplete([callback = std::move(callback)] {
                       if (callback) callback();
                   });
}

void DollMover::MoveCharacterToTargetPosWorld(Node* targetPos, std::function<void()> callback) {
    if (!targetPos) {
        engine::Log::Error("[DollMover] " + GetNode()->Name() + " has no target to walk to");
        return;
    }
    Node* look = Look();
    DefaultTween walk = WalkTween();
    Tweener1 = Bob(look);
    Sequence1 = Tilt(look);
    Tweener2 = Tween::MoveTo(GetNode(), targetPos->Position(), walk.Duration)
                   .SetEase(walk.Ease)
                   .OnComplete([callback = std::move(callback)] {
                       if (callback) callback();
                   });
}

void DollMover::OnDisable() {
    Sequence0.Kill();
    Sequence1.Kill();
    Tweener0.Kill();
    Tweener1.Kill();
    Tweener2.Kill();
    Tweener3.Kill();
}
