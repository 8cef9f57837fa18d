#pragma once
// The foundation sponge: the first tool of the makeup stage. Held on the face for
// Game.ObjectDraggings.CollisionDelay it shakes there and wipes the freckles; once it is back in its
// holder the used sponge stays faded, the book opens and the sponge reacts no more.
#include "engine/core/Handle.h"
#include "engine/physics/Collider.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Tween.h"
#include "stages/hands/HandDraggableObject.h"

class MakeupTargets;

class FoundationController final : public HandDraggableObject {
public:
    static constexpr float HintDelay = 0.5f;         // after the tray is up, unscaled
    static constexpr float ApproachSeconds = 0.25f;  // onto the face before the shake
    static constexpr float UsedAlpha = 0.3f;

    // Scene wiring
    engine::Handle<engine::Collider> _selfCollider;  // the contact collider
    engine::Handle<engine::SpriteRenderer> _selfImage;
    engine::Handle<engine::Node> _targetPos;  // where the drag hint points

    // State
    engine::Tween DelayedCollision;
    bool HasCleaned() const { return cleaned; }

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnResetted(bool isHandRelease) override;
    void OnPointerDown(engine::PointerEventData& data) override;
    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;

private:
    void Clean(engine::Handle<MakeupTargets> targets);

    bool cleaned = false;
    engine::Subscription bookAppeared;
};
