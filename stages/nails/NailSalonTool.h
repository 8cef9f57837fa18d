#pragma once
// Base of the salon's one-use hand-held tools (the nail file, the soap): held on the customer's hand
// (the "TargetPos" trigger) for Game.ObjectDraggings.CollisionDelay seconds, the tool starts its use; a
// used tool ignores taps and, DelayAfterRasp seconds after it is back home, reports that its use is done.
// Until then, every return home shows the tutorial hint again and every lift hides it.
#include "engine/core/Event.h"
#include "framework/config/EnvironmentsVariablesEditor.h"
#include "stages/hands/HandDraggableObject.h"

class NailSalonTool : public HandDraggableObject {
public:
    // Scene wiring
    engine::Handle<engine::Collider> _secondaryCollider;
    engine::Handle<engine::Node> _tutorialHand;

    // Queries
    bool IsUsed() const { return _isUsed; }

    // Commands
    virtual void StartToClean(engine::Collider& other) = 0;  // the tool has just reached the hand

protected:
    void OnEnable() override;
    void OnResetted(bool isHandRelease) override;
    void OnPointerDown(engine::PointerEventData& data) override;
    void PullUp() override;
    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;
    virtual void RaiseUseCompleted() = 0;  // the tool's own completion event

    static NailSalonVars Vars();  // the config's salon values, or the defaults without a config
    void MarkUsed() { _isUsed = true; }

private:
    engine::Tween DelayedCollision;
    bool _isUsed = false;
};
