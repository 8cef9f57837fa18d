#include "stages/nails/EnvironmentNailSalonTable.h"

void EnvironmentNailSalonTable::OnPointerDown(engine::PointerEventData& data) {
    if (!IsArmed()) return;  // a press that reaches a disarmed table is not a tap on it
    TapInteraction::OnPointerDown(data);
    OnTableTap.Raise();
}
