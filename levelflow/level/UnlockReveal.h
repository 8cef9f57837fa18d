#pragma once
// The reveal of newly unlocked makeup pages, shown by the diary's unlock screen. The stages call it
// without the diary's headers; the diary's Unlocker registers at its Awake.
#include "framework/core/Registered.h"

class UnlockReveal {
public:
    static UnlockReveal* Current() { return TulvoSDK::Registered<UnlockReveal>::Get(); }  // null: none

    virtual void Unlock() = 0;

protected:
    ~UnlockReveal() = default;
};
