#pragma once
// A tap-to-place zone (a table, a shelf, a dog corner): armed at the episode start (unless
// _manualActivate; its environment then calls ActivateInteraction), a tap focuses the camera on it
// (unless _isZoomDisabled) and makes its props choosable; choosing any prop anywhere closes every zone.
// After each landing it recounts: all placed when every prop of its own is placed (a connected zone is
// all placed after any landing); a zone with props still to choose can be tapped again.
// The environment is the EnvironmentBase among its parents.
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Handle.h"
#include "engine/core/Node.h"
#include "engine/physics/Collider.h"

class DraggableObject;
class EnvironmentBase;

class InteractionZone : public engine::Behaviour {
public:
    // Template data
    std::vector<engine::Handle<DraggableObject>> _interactionElements;  // the zone's props (SetRef fills them)
    engine::Handle<engine::Collider> _selfCollider;
    engine::Handle<engine::Node> _tutorialHand;  // optional
    bool _isConnected = false;                   // all placed as soon as any prop of the environment lands
    bool _manualActivate = false;                // not armed by OnEnvironmentActions
    bool _isZoomDisabled = false;                // a tap leaves the camera where it is

    // Queries
    bool IsAllPlaced() const { return _isAllPlaced; }
    bool IsArmed() const { return _selfCollider && _selfCollider->IsLive(); }

    // Commands
    virtual void DeactivateInteraction();          // collider off, hint hand hidden
    virtual void ActivateInteraction();            // collider on, hint hand shown
    void SwitchStateInteractions(bool isEnabled);  // true: props choosable and the zone's collider off
    void SetRef();  // authoring: every DraggableObject below, inactive ones too, each with its collider off

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnPointerDown(engine::PointerEventData& data) override;

private:
    void Recount();

    bool _isAllPlaced = false;
    engine::Handle<EnvironmentBase> _environmentBase;
    std::vector<engine::Subscription> listeners;
};
