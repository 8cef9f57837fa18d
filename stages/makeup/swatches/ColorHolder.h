#pragma once
// A colour swatch (its node is tagged "BrushColor"): a press closes the hint and announces the swatch;
// the brushes take the colour of its picture.
#include "engine/core/Handle.h"
#include "engine/render/SpriteRenderer.h"

class ColorHolder final : public engine::Behaviour {
public:
    engine::Handle<engine::SpriteRenderer> _spriteRenderer;  // the swatch picture

    engine::Color PickedColor() const;  // white without a picture

protected:
    void OnPointerDown(engine::PointerEventData&) override;
};
