#pragma once
// The running level's locks as the framework's modal screens take and give them back. The level
// manager implements them and registers at Awake; with no level running the screens take none.
#include "framework/core/Registered.h"

class LevelLocks {
public:
    static LevelLocks* Current() { return TulvoSDK::Registered<LevelLocks>::Get(); }  // null with no level

    virtual bool SettingsOpen() const = 0;
    virtual void SetSettingsOpen(bool open) = 0;
    virtual bool HandBusy() const = 0;
    virtual void LockHand() = 0;
    virtual void UnlockHand() = 0;
    virtual bool InputLocked() const = 0;
    virtual void LockInput() = 0;  // raises the level's input event first
    virtual void UnlockInput() = 0;
    virtual bool DiaryLocked() const = 0;
    virtual void SetDiaryLock(bool locked) = 0;
    virtual void LockScreen(bool state) = 0;  // the blocker plane

protected:
    ~LevelLocks() = default;
};
