#include "engine/platform/Screen.h"

#include <algorithm>

#include "engine/core/Engine.h"

namespace engine {

namespace {
// Registered before main, so a first use from inside another reset hook cannot add one mid-reset.
[[maybe_unused]] const bool resetHookAdded = [] {
    Engine::AddResetHook([] { Screen::ResetForTests(); });
    return true;
}();
}  // namespace

void Screen::SetSize(int w, int h) {
    width = std::max(1, w);
    height = std::max(1, h);
}

}  // namespace engine
