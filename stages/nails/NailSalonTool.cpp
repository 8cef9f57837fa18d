/*
 * Turns a touch that lasts into one use of the tool. Entering a collider tagged TargetPos starts a
 * delayed call and leaving it cancels that call, so a brief touch starts nothing. The subclass
 * does the work in StartToClean, calls MarkUsed and resets itself; OnResetted then schedules the
 * completion event.
 */
#include "stages/nails/NailSalonTool.h"

#include "engine/core/Bind.h"
#include "engine/tween/CallAfter.h"
#include "framework/config/GameConfig.h"
#include "levelflow/helpers/BraloExtensions.h"

using engine::Handle;
using engine::Node;
using engine::Tween;

namespace {
const TulvoSDK::GameConfig* Config() { return TulvoSDK::GameConfig::Instance(); }
float CollisionDelay() {
    return Config() ? Config()->Game.ObjectDraggings.CollisionDelay : ObjectDraggingVars{}.CollisionDelay;
}
}  // namespace

NailSalonVars NailSalonTool::Vars() { return Config() ? Config()->Environments.NailSalon : NailSalonVars{}; }

void NailSalonTool::OnEnable() {
    HandDraggableObject::OnEnable();
    if (auto* c = _secondaryCollider.Get()) c->SetEnabled(true);
    ActivateObject();
}

void NailSalonTool::OnPointerDown(engine::PointerEventData& data) {
    if (!_isUsed) HandDraggableObject::OnPointerDown(data);
}

void NailSalonTool::PullUp() {
    HandDraggableObject::PullUp();
    if (Node* hint = _tutorialHand.Get()) BraloExtensions::ScaleDown(hint);
}

void NailSalonTool::OnTriggerEnter(engine::Collider& other) {
    HandDraggableObject::OnTriggerEnter(other);
    if (_isUsed || IsShaking || !other.GetNode()->CompareTag("TargetPos")) return;
    // Entering again restarts the wait, so at most one delayed start is pending.
    DelayedCollision.Kill();
    Handle<engine::Collider> hand(&other);
    // The collider is held by handle because it may be destroyed during the delay.
    DelayedCollision = engine::CallAfter(*this, CollisionDelay(), [hand](NailSalonTool& self) {
        if (hand) self.StartToClean(*hand);
    });
}

void NailSalonTool::OnTriggerExit(engine::Collider& other) {
    HandDraggableObject::OnTriggerExit(other);
    if (other.GetNode()->CompareTag("TargetPos") && DelayedCollision.IsActive()) DelayedCollision.Kill();
}

void NailSalonTool::OnResetted(bool isHandRelease) {
    HandDraggableObject::OnResetted(isHandRelease);
    // A return home without a finished use takes this branch: the hint comes back and no
    // completion is scheduled.
    if (!_isUsed) {
        if (Node* hint = _tutorialHand.Get()) BraloExtensions::ScaleUp(hint);
        return;
    }
    Tween::DelayedCall(Vars().DelayAfterRasp, engine::Bind(this, &NailSalonTool::RaiseUseCompleted));
}
