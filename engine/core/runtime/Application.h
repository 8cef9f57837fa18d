#pragma once
// The application's lifecycle as the platform reports it: paused and resumed (the window minimized or
// restored; on a phone, sent to the background and back) and quitting (the window closed or the run
// ending). Raised on the main thread; listeners save what must survive.
#include "engine/core/Event.h"

namespace engine {

class Application final {
public:
    Application() = delete;

    static inline Event<bool> OnApplicationPause;  // true: paused, false: resumed
    static inline Event<> OnApplicationQuit;       // once per run, before the scenes are torn down

    static void Pause(bool paused);  // raises OnApplicationPause when the state changes
    static void Quit();              // raises OnApplicationQuit the first time only
    static bool IsPaused() { return paused; }
    static bool IsQuitting() { return quitting; }
    static void ResetForTests();  // running, not quitting; listeners stay

private:
    static inline bool paused = false;
    static inline bool quitting = false;
};

}  // namespace engine
