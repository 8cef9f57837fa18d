/*
 * Tracks whether a control is held and whether it may act: the press flag follows pointer events,
 * and disabling clears it without a release.
 */
#include "engine/ui/controls/Selectable.h"

#include "engine/core/Node.h"
#include "engine/ui/CanvasGroup.h"

namespace engine {

bool Selectable::IsInteractable() const {
    return interactable && IsActiveAndEnabled() && CanvasGroup::Inherited(GetNode()).interactable;
}

void Selectable::OnPointerDown(PointerEventData&) { pressed = true; }

void Selectable::OnPointerUp(PointerEventData&) { pressed = false; }

void Selectable::OnDisable() { pressed = false; }

}  // namespace engine
