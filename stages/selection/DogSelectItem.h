#pragma once
// One of the shelter's three dogs. Its collider stays off until the stage arms it; a tap sends the
// right hand to tap the dog, and at the hand's hold the dog barks, the stage completes 2 s later and
// the left hand carries the dog to the environment's place. While enabled the dog barks whenever a
// tap-to-place object of the environment lands.
#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Handle.h"
#include "engine/core/Node.h"
#include "engine/physics/Collider.h"
#include "engine/tween/Tween.h"

class DogWof;

class DogSelectItem final : public engine::Behaviour {
public:
    static constexpr float CompleteDelay = 2.0f;  // unscaled seconds from the hold to the stage completion

    // Scene wiring
    engine::Handle<engine::Node> TutorialHandPos;  // where the hand taps
    engine::Handle<engine::Collider> _selfCollider;
    engine::Handle<engine::Node> _dog;        // the dog that returns, barks and is carried
    engine::Handle<engine::Node> _dogCenter;  // its return pose (local position and scale)
    engine::Handle<DogWof> _dogWof;
    engine::Handle<engine::Node> _leftHandPos;  // where the left hand grips for the carry

    // Commands
    void SetColliderEnabled(bool state);
    void ReturnToCenter();  // over Game.DogSelectionStage.ShelterMoveTween
    void Wof();

    // Queries
    bool IsColliderEnabled() const;
    bool IsChosen() const { return chosen; }
    bool IsCarried() const { return carried; }  // hangs at the environment's place

    void OnPointerDown(engine::PointerEventData& data) override;

protected:
    void OnEnable() override;  // collider off; barks on EnvironmentBase::OnObjectPlaced
    void OnDisable() override;

private:
    void OnSelectionHold();  // the right hand's hold on the dog
    void CarryToEnvironment();

    engine::Tween _rotationTween;
    bool chosen = false;
    bool carried = false;
    engine::Subscription objectPlaced;
};
