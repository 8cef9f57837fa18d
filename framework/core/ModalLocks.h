#pragma once
// The level locks a modal screen (settings, exit) holds while it is open: the screen lock (blocker
// plane), IsSettingsOpen, the hand, the input and the diary, taken in that order and given back in the
// same order with the screen lock last. Only the locks that were free when the screen opened are taken
// and given back, so a fetch running at that moment keeps its own lock until it ends. The screen lock
// is shared: the blocker plane stays up until the last modal screen closes.
class ModalLocks final {
public:
    void Take();     // no-op while this set already holds its locks
    void Release();  // no-op when nothing is held

    // Queries
    bool IsHeld() const { return held; }
    bool TookHand() const { return hand; }
    bool TookInput() const { return input; }
    static int OpenModalCount() { return screenHolders; }

    static void ResetForTests() { screenHolders = 0; }

private:
    bool held = false;
    bool settings = false;
    bool hand = false;
    bool input = false;
    bool diary = false;
    static inline int screenHolders = 0;
};
