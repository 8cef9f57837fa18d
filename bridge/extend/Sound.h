#pragma once
// Mutes the game while an ad with a result callback runs, and restores the state saved before it.
// The global audio pause flag is reached through accessors so the audio module can plug in its own;
// by default it is a flag kept here.
#include <functional>

namespace Zeph::Extend {

class Sound final {
public:
    Sound() = delete;

    static void Mute();     // saves the pause flag, then pauses
    static void Restore();  // the pause flag back to the saved value
    static void Record();   // saves the pause flag only (message ads)

    // The global audio pause flag
    static bool AudioPaused();
    static void SetAudioPaused(bool paused);
    static void SetAudioPauseAccessors(std::function<bool()> get, std::function<void(bool)> set);
    static bool SavedFlag() { return saved; }
    static void ResetForTests();  // saved flag true, built-in flag off; plugged-in accessors stay

private:
    static inline bool saved = true;
    static inline bool builtInPause = false;
    static inline std::function<bool()> getPause;
    static inline std::function<void(bool)> setPause;
};

}  // namespace Zeph::Extend
