/*
 * Raises OnClick for pointer clicks and for Press while the button is interactable, and holds the
 * subscriptions of added listeners.
 */
#include "engine/ui/controls/Button.h"

namespace engine {

void Button::AddClickListener(std::function<void()> fn) {
    if (fn) listeners.push_back(OnClick.Subscribe(std::move(fn)));
}

void Button::RemoveAllClickListeners() {
    listeners.clear();
    OnClick.Clear();
}

void Button::Press() {
    if (IsInteractable()) OnClick.Raise();
}

void Button::OnPointerClick(PointerEventData&) { Press(); }

}  // namespace engine
