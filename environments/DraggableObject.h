#pragma once
// A tap-to-place prop of an InteractionZone. Choosable after its zone's tap (collider on, its Scaler
// pulsing); a tap asks the environment (EnvironmentBase::PlaceObject) for its slot, jumps there over
// Game.EnvironmentStage.JumpTween (sorting order 150, or _sortingOrder when overridden) and raises
// EnvironmentBase::OnObjectPlaced on landing. When a newer prop takes its group it flies back in 0.5 s to
// the pose it had when created and can be chosen again directly. Placed props keep their collider off.
#include <glm/vec3.hpp>

#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "engine/core/Node.h"
#include "engine/physics/Collider.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Tween.h"
#include "framework/motion/Scaler.h"

class EnvironmentBase;

class DraggableObject : public engine::Behaviour {
public:
    static constexpr int PlacedSortingOrder = 150;
    static constexpr int WaitingSortingOrder = 50;  // after it has been sent back
    static constexpr int SecondaryOffset = 10;      // _secondary draws this many orders above
    static constexpr float ResetSeconds = 0.5f;

    // Template data
    engine::Handle<engine::SpriteRenderer> _spriteRenderer;
    engine::Handle<engine::SpriteRenderer> _secondary;  // optional
    engine::Handle<engine::Collider> _selfCollider;
    engine::Handle<TulvoSDK::Scaler> _scaler;  // the pulse while choosable; optional
    int _targetGroupIndex = 0;                 // EnvironmentBase::InteractionPositions index
    bool _overrideSortingOrder = false;
    int _sortingOrder = PlacedSortingOrder;
    int PositionIndex = 0;  // the slot of its group

    // Queries
    int TargetGroupIndex() const { return _targetGroupIndex; }
    bool IsPlaced() const { return _isOnPlace; }
    bool IsChoosable() const { return _selfCollider && _selfCollider->IsLive(); }

    // Commands
    void ActivateObject();                    // unless placed: collider on, pulse on
    void DeactivateObject();                  // pulse reset and off, collider off
    void ResetObject(bool isPlacementReset);  // back to its first pose and parent; placement cleared when asked
    void SetRef();  // authoring: first sprite below, own collider and Scaler; the box sized to the sprite

protected:
    void Awake() override;  // records its environment, parent and world pose
    void OnPointerDown(engine::PointerEventData& data) override;
    virtual void OnJumped();  // the landing

private:
    void SetOrder(int order);

    glm::vec3 _initialPos{0};
    glm::vec3 _initialRot{0};  // degrees
    engine::Handle<engine::Node> previousParent;
    engine::Handle<EnvironmentBase> _environmentBase;
    bool _isOnPlace = false;
};
