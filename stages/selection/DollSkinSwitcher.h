#pragma once
// Dresses a copy of the chosen doll (or boy) in the chosen skin when enabled.
#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "engine/render/SpriteRenderer.h"

class DollSkinSwitcher final : public engine::Behaviour {
public:
    // Scene wiring
    engine::Handle<engine::SpriteRenderer> _dollSprite;
    engine::Handle<engine::SpriteRenderer> _dollHairSprite;
    bool _isHiRes = false;
    bool _isBoy = false;

protected:
    void OnEnable() override;
};
