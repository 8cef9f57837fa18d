#pragma once
// The girl friend's figure in her dressing stage. It only carries her scene wiring.
#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "engine/physics/Collider.h"
#include "engine/render/SpriteRenderer.h"

class SelectionGirl final : public engine::Behaviour {
public:
    engine::Handle<engine::Collider> SelfCollider;
    engine::Handle<engine::SpriteRenderer> Doll;
    engine::Handle<engine::Node> HandSelectionPos;
};
