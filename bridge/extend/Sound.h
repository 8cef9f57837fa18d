#pragma once
// Mutes the game while an ad with a result callback runs, and restores the state saved before it.
// The global audio pause is the engine's (engine::Audio): it holds every channel, music and effects
// alike, and sounds started meanwhile wait paused.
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
    static bool SavedFlag() { return saved; }
    static void ResetForTests();  // saved flag true, audio running

private:
    static inline bool saved = true;
};

}  // namespace Zeph::Extend
