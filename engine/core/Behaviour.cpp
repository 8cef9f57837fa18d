/*
 * Turns changes of the enabled flag into OnDisable or OnEnable calls through Engine, and
 * unregisters on destruction. Enabling calls OnEnable only for an awoken behaviour on an active
 * node that is not being destroyed.
 */
#include "engine/core/Behaviour.h"

#include "engine/core/Engine.h"
#include "engine/core/Node.h"

namespace engine {

Behaviour::~Behaviour() { Engine::Unregister(this); }

void Behaviour::SetEnabled(bool value) {
    if (enabled == value) return;
    enabled = value;
    Node::MarkHierarchyChanged();
    if (!value) {
        Engine::RunDisable(this);
    } else if (GetNode() && GetNode()->ActiveInHierarchy() && awoken && !IsDestroying()) {
        Engine::RunEnable(this);
    }
}

bool Behaviour::IsActiveAndEnabled() const { return enabled && GetNode() && GetNode()->ActiveInHierarchy(); }

}  // namespace engine
