#pragma once
// One first tap in front of several TapInteractions (mark them IsConnected): armed at the episode start
// unless ManualActivate (then the environment calls ActivateZone); a tap closes the zone, arms every
// interaction (ActivateInteractions, which subclasses may replace) and, when ZoomPos is set, focuses the
// environment's camera on it. The environment is the EnvironmentBase among its parents.
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Handle.h"
#include "engine/core/Node.h"
#include "engine/physics/Collider.h"

class TapInteraction;

class TapInteractionZone : public engine::Behaviour {
public:
    // Template data
    std::vector<engine::Handle<TapInteraction>> TapInteractions;
    bool ManualActivate = false;
    engine::Handle<engine::Collider> SelfCollider;
    engine::Handle<engine::Node> TutorialHand;  // optional
    engine::Handle<engine::Node> ZoomPos;       // optional focus target

    // Queries
    bool IsArmed() const { return SelfCollider && SelfCollider->IsLive(); }

    // Commands
    void ActivateZone();                  // collider on, hint hand shown
    void DeactivateZone();                // collider off, hint hand shrinks away
    virtual void ActivateInteractions();  // every interaction's ActivateInteraction
    void DeactivateInteractions();        // every interaction's DeactivateInteraction
    void SetRef();                        // authoring: own collider, every TapInteraction below

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnPointerDown(engine::PointerEventData& data) override;

private:
    engine::Subscription actions;
};
