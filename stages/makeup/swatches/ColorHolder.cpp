/*
 * Turns a press on a swatch into OnColorSelected, which StageMakeup answers by closing its page
 * hint.
 */
#include "stages/makeup/swatches/ColorHolder.h"

#include "stages/makeup/MakeupServices.h"
#include "stages/makeup/StageMakeup.h"

engine::Color ColorHolder::PickedColor() const {
    return _spriteRenderer ? _spriteRenderer->GetColor() : engine::Color(1);
}

void ColorHolder::OnPointerDown(engine::PointerEventData&) {
    MakeupServices::CloseHint();
    StageMakeup::OnColorSelected.Raise(this);
}
