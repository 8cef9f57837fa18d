/*
 * Holds the face contact delay and the shake for tools that work by themselves. The caller owns
 * the delay tween, and entering and leaving the face act on that same tween, so a contact that
 * ends early never reaches the clean callback.
 */
#include "stages/makeup/tools/FaceToolMoves.h"

#include "stages/makeup/MakeupServices.h"
#include "stages/makeup/MakeupTargets.h"

using engine::Handle;
using engine::Tween;

void FaceToolMoves::OnFaceEntered(Tween& delayed, const engine::Behaviour& tool, engine::Collider& other,
                                  std::function<void(Handle<MakeupTargets>)> clean) {
    if (!other.GetNode()->CompareTag("TargetPos")) return;
    auto* targets = other.GetNode()->GetComponentInParent<MakeupTargets>();
    if (!targets) return;
    Handle<MakeupTargets> touched(targets);
    // The old delay is killed first, so touching a second face trigger restarts the wait instead
    // of calling clean twice.
    delayed.Kill();
    delayed = Tween::DelayedCall(
                  MakeupServices::Dragging().CollisionDelay, [clean, touched] { clean(touched); }, true)
                  .SetTarget(&tool);
}

void FaceToolMoves::OnFaceLeft(Tween& delayed, engine::Collider& other) {
    if (other.GetNode()->CompareTag("TargetPos")) delayed.Kill();
}

engine::Sequence FaceToolMoves::Shake(engine::Node* pivot, const engine::Behaviour& tool) {
    const MakeupVars& vars = MakeupServices::Vars();
    // The swing is measured from where the pivot is now: from x 0.2 with strength 0.1 it goes to
    // 0.3, then 0.1. Call this after the approach has ended, or x0 is a point on the way.
    float x0 = pivot->LocalPosition().x;
    float d = vars.ShakeTween.Duration;
    float s = vars.ShakeTween.Strength;
    return engine::Sequence::Create()
        .Append(Tween::LocalMoveAxisTo(pivot, engine::Axis::X, x0 + s, d))
        .Append(Tween::LocalMoveAxisTo(pivot, engine::Axis::X, x0 - s, d))
        .SetLoops(vars.ShakeLoopAmount, engine::LoopType::Yoyo)
        .SetTarget(&tool);
}
