#pragma once
// Shows the chosen dog's skin: when enabled, _dogSprite takes Assets.DogSkins[SelectedDog] (the first
// skin when no dog is chosen; an index past the list also falls back to the first, with a log line).
#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "engine/render/SpriteRenderer.h"

class DogSkinSwitcher final : public engine::Behaviour {
public:
    engine::Handle<engine::SpriteRenderer> _dogSprite;

protected:
    void OnEnable() override;
};
