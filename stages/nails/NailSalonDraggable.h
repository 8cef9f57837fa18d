#pragma once
// A collider switch for the salon's scene events: Activate turns the collider on, Deactivate off.
#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "engine/physics/Collider.h"

class NailSalonDraggable final : public engine::Behaviour {
public:
    engine::Handle<engine::Collider> _selfCollider;

    void Activate() {
        if (auto* c = _selfCollider.Get()) c->SetEnabled(true);
    }
    void Deactivate() {
        if (auto* c = _selfCollider.Get()) c->SetEnabled(false);
    }
};
