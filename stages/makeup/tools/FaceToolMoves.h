#pragma once
// Moves shared by the makeup tools that work on the face by themselves (the foundation sponge, the
// cleaning wipe): the collision delay on the face and the sideways shake there.
#include <functional>

#include "engine/core/Handle.h"
#include "engine/physics/Collider.h"
#include "engine/tween/Sequence.h"

class MakeupTargets;

namespace FaceToolMoves {
// On a face's "TargetPos" trigger, restarts `delayed` as an unscaled Game.ObjectDraggings.CollisionDelay
// targeted at `tool`, which then hands the face to `clean`; any other collider is ignored.
void OnFaceEntered(engine::Tween& delayed, const engine::Behaviour& tool, engine::Collider& other,
                   std::function<void(engine::Handle<MakeupTargets>)> clean);
void OnFaceLeft(engine::Tween& delayed, engine::Collider& other);  // kills the delay on "TargetPos"
// Shakes `pivot` sideways by ShakeTween, ShakeLoopAmount yoyo loops, targeted at `tool`.
engine::Sequence Shake(engine::Node* pivot, const engine::Behaviour& tool);
}  // namespace FaceToolMoves
