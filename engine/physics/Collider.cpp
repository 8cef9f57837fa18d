/*
 * Ties a collider to the physics registry for its lifetime: attaching registers it, disabling ends
 * its pairs, destruction unregisters it.
 */
#include "engine/physics/Collider.h"

#include "engine/core/Node.h"
#include "engine/physics/Physics.h"

namespace engine {

Collider::~Collider() { Physics::Unregister(this); }

void Collider::OnAttached() { Physics::Register(this); }

void Collider::OnDisable() { Physics::EndPairsOf(*this); }

bool Collider::IsLive() const {
    Node* n = GetNode();
    return Enabled() && n && n->ActiveInHierarchy() && !IsDestroying() && !n->IsDestroying();
}

}  // namespace engine
