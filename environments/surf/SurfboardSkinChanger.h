#pragma once
// The surfing level's board: enabled, it shows the rented board, RentSurfboard.Surfboards of the saved
// "SelectedSurfboard"; a saved index outside the list shows board 0, with a log line.
#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "engine/render/SpriteRenderer.h"

class SurfboardSkinChanger final : public engine::Behaviour {
public:
    // Template data
    engine::Handle<engine::SpriteRenderer> _spriteRenderer;

protected:
    void OnEnable() override;
};
