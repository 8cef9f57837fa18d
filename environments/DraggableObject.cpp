/*
 * Lets a pressed object jump into a slot chosen by its environment and announces the landing.
 * ActivateObject makes it pressable, OnPointerDown starts the jump, and OnJumped marks it placed
 * and raises the event. ResetObject sends it back to the parent and world pose recorded in Awake,
 * so Awake must have run first.
 */
#include "environments/DraggableObject.h"

#include "engine/core/Bind.h"
#include "engine/core/common/Log.h"
#include "engine/physics/BoxCollider.h"
#include "environments/EnvironmentBase.h"
#include "framework/config/GameConfig.h"

using engine::Handle;
using engine::Node;
using engine::Tween;

void DraggableObject::Awake() {
    _environmentBase = GetNode()->GetComponentInParent<EnvironmentBase>();
    previousParent = GetNode()->Parent();
    _initialPos = GetNode()->Position();
    _initialRot = GetNode()->EulerAngles();
}

void DraggableObject::ActivateObject() {
    // A placed object is refused until ResetObject(true) clears the flag.
    if (_isOnPlace) return;
    if (auto* c = _selfCollider.Get()) c->SetEnabled(true);
    if (auto* scaler = _scaler.Get()) {
        scaler->SetEnabled(true);
        scaler->StartAnimation();
    }
}

void DraggableObject::DeactivateObject() {
    if (auto* scaler = _scaler.Get()) {
        scaler->ResetValues();
        scaler->SetEnabled(false);
    }
    if (auto* c = _selfCollider.Get()) c->SetEnabled(false);
}

void DraggableObject::OnPointerDown(engine::PointerEventData&) {
    // Switched off before a slot is requested, so a second press during the jump does not ask for
    // another.
    DeactivateObject();
    EnvironmentBase* environment = _environmentBase.Get();
    Node* slot = environment ? environment->PlaceObject(this) : nullptr;
    if (!slot) {
        engine::Log::Error("[DraggableObject] " + GetNode()->Name() + " has no slot to jump into: it stays");
        return;
    }
    Node* node = GetNode();
    // Must come before the tweens: they aim at local zero, which is the slot's origin only once
    // the slot is the parent.
    node->SetParent(slot, true);
    SetOrder(_overrideSortingOrder ? _sortingOrder : PlacedSortingOrder);
    auto* config = TulvoSDK::GameConfig::Instance();
    DefaultTweenJump jump = config ? config->Game.EnvironmentStage.JumpTween : DefaultTweenJump{};
    Handle<Node> handle(node);
    Tween::LocalRotateTo(handle, glm::vec3(0), jump.Duration).SetEase(jump.Ease);
    // Only the jump reports completion, so OnJumped runs once although two tweens share the
    // duration.
    Tween::LocalJumpTo(handle, glm::vec3(0), jump.JumpPower, 1, jump.Duration)
        .SetEase(jump.Ease)
        .OnComplete(engine::Bind(this, &DraggableObject::OnJumped));
}

void DraggableObject::OnJumped() {
    // Set before the event is raised, so a handler that calls ActivateObject finds the object
    // already placed.
    _isOnPlace = true;
    if (auto* scaler = _scaler.Get()) {
        scaler->ResetValues();
        scaler->SetEnabled(false);
    }
    EnvironmentBase::OnObjectPlaced.Raise();
}

// With false the object moves home but still counts as placed, so ActivateObject keeps ignoring
// it.
void DraggableObject::ResetObject(bool isPlacementReset) {
    if (isPlacementReset) _isOnPlace = false;
    if (auto* c = _selfCollider.Get()) c->SetEnabled(true);
    Node* node = GetNode();
    node->SetParent(previousParent.Get(), true);
    Handle<Node> handle(node);
    Tween::MoveTo(handle, _initialPos, ResetSeconds);
    Tween::RotateTo(handle, _initialRot, ResetSeconds);
    SetOrder(WaitingSortingOrder);
}

void DraggableObject::SetOrder(int order) {
    if (auto* sprite = _spriteRenderer.Get()) sprite->SetSortingOrder(order);
    // The fixed offset keeps the two sprites in the same relative order at every sorting order.
    if (auto* second = _secondary.Get()) second->SetSortingOrder(order + SecondaryOffset);
}

// Fills the references from the node and its children, then fits the box collider to the sprite.
void DraggableObject::SetRef() {
    _spriteRenderer = GetNode()->GetComponentInChildren<engine::SpriteRenderer>(true);
    _selfCollider = GetNode()->GetComponent<engine::Collider>();
    _scaler = GetNode()->GetComponent<TulvoSDK::Scaler>();
    auto* box = GetNode()->GetComponent<engine::BoxCollider>();
    auto* sprite = _spriteRenderer.Get();
    if (!box || !sprite) return;
    engine::Bounds b = sprite->WorldBounds();
    glm::vec3 scale = GetNode()->LossyScale();
    // A zero scale counts as 1 to avoid dividing by zero.
    auto safe = [](float s) { return s == 0 ? 1.0f : s; };
    // World size becomes local size: 3 units at scale 1.5 give 2. The depth is at least 0.2, so a
    // flat sprite still gets a box with volume.
    glm::vec3 size = b.Size() / glm::vec3(safe(scale.x), safe(scale.y), safe(scale.z));
    box->SetSize({size.x, size.y, std::max(size.z, 0.2f)});
    if (sprite->GetNode() != GetNode()) box->SetCenter(sprite->GetNode()->LocalPosition());
}
