/*
 * Puts the clock's fields back to their starting values, timeScale and fixedDeltaTime included.
 */
#include "engine/core/runtime/Time.h"

namespace engine {

void Time::Reset() {
    deltaTime = unscaledDeltaTime = 0;
    time = unscaledTime = fixedTime = 0;
    timeScale = 1;
    fixedDeltaTime = 0.02f;
    frameCount = 0;
    inFixedStep = false;
}

}  // namespace engine
