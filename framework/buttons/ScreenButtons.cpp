/*
 * Guards Setup, which refuses a wired button, by resetting such a button first.
 */
#include "framework/buttons/ScreenButtons.h"

void ScreenButtons::Bind(const engine::Handle<TulvoSDK::ExtendedButton>& button, std::function<void()> onClick) {
    auto* b = button.Get();
    if (!b) return;
    if (b->_IsSetup()) b->ResetState();
    b->Setup(std::move(onClick));
}
