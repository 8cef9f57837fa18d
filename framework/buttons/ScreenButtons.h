#pragma once
// Binding a screen's buttons when the screen is enabled: a button still wired from an earlier opening
// (a screen hidden without its close) is wiped first, so binding twice never stacks or refuses a handler.
#include <functional>

#include "engine/core/Handle.h"
#include "framework/buttons/ExtendedButton.h"

class ScreenButtons final {
public:
    static void Bind(const engine::Handle<TulvoSDK::ExtendedButton>& button,
                     std::function<void()> onClick);  // null: nothing
};
