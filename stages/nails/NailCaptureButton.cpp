#include "stages/nails/NailCaptureButton.h"

#include "levelflow/helpers/BraloExtensions.h"

void NailCaptureButton::OnPointerDown(engine::PointerEventData&) {
    if (pressed) return;  // it is shrinking away: one photo only
    pressed = true;
    BraloExtensions::ScaleDown(GetNode());
    OnNailCapture.Raise();
}
