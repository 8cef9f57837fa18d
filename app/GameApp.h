#pragma once
// Runs the game for main(): sets the folders and the seed, opens a window or runs headless, boots the
// loading scene and drives frames until the window closes or the requested game time has passed.
#include "app/Options.h"

class GameApp final {
public:
    static int Run(const Options& options);  // the process exit code
};
