#pragma once
// Debug keys: R or E resets the game; Q steps back one level, then resets. (T, completing the current
// stage, is the level manager's; B, turning a wardrobe page, the wardrobe book's.) The keys act only
// in a debug build or when the runtime debug switch is on, and never while a sequence runs (a fetch, a
// completion, a reward flight, the level-end chain, a modal screen): a reset then would cut the
// sequence off half-way, so the key is ignored with a log line.
#include "engine/core/Behaviour.h"

class ShortcutManager final : public engine::Behaviour {
public:
    static inline bool DebugSwitch = false;  // runtime "--debug"; tests and the autoplayer may set it
    static bool KeysEnabled();               // a debug build, or DebugSwitch

    // Queries
    static bool IsSequenceRunning();  // what makes a key wait for a calmer moment

    // The keys' actions, also for tests
    void ResetGame();
    void StepBackLevel();

protected:
    void Update() override;
};
