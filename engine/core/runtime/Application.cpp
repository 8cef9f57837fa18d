/*
 * Pause and Quit set their flag before raising, so a listener that repeats the same call returns
 * at once.
 */
#include "engine/core/runtime/Application.h"

namespace engine {

void Application::Pause(bool value) {
    if (value == paused) return;
    paused = value;
    OnApplicationPause.Raise(value);
}

void Application::Quit() {
    if (quitting) return;
    quitting = true;
    OnApplicationQuit.Raise();
}

void Application::ResetForTests() {
    paused = false;
    quitting = false;
}

}  // namespace engine
