#pragma once
// Marks the dressing doll's own hair: its sprite moves into the wardrobe's default-hair piece when
// another hair is worn (see DressingDoll).
#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "engine/physics/Collider.h"
#include "engine/render/SpriteRenderer.h"

class DefaultHairController final : public engine::Behaviour {
public:
    // Scene wiring
    engine::Handle<engine::SpriteRenderer> HairSprite;
    engine::Handle<engine::Node> _starPof;  // particle effect
    engine::Handle<engine::Collider> _selfCollider;
};
