/*
 * Each set remembers in its flags which locks it took, while one static counter, shared by all
 * sets, decides when the blocker plane goes up and down.
 */
#include "framework/core/ModalLocks.h"

#include "engine/core/Engine.h"
#include "framework/core/LevelLocks.h"

namespace {
bool resetHookAdded = false;
void EnsureResetHook() {
    if (resetHookAdded) return;
    resetHookAdded = true;
    engine::Engine::AddResetHook([] { ModalLocks::ResetForTests(); });
}
}  // namespace

void ModalLocks::Take() {
    EnsureResetHook();
    if (held) return;
    // Set before any call into the level, so a nested Take returns at once.
    held = true;
    auto* level = LevelLocks::Current();
    if (screenHolders++ == 0 && level) level->LockScreen(true);
    if (!level) return;
    settings = !level->SettingsOpen();
    if (settings) level->SetSettingsOpen(true);
    hand = !level->HandBusy();
    if (hand) level->LockHand();
    input = !level->InputLocked();
    if (input) level->LockInput();
    diary = !level->DiaryLocked();
    if (diary) level->SetDiaryLock(true);
}

void ModalLocks::Release() {
    if (!held) return;
    held = false;
    auto* level = LevelLocks::Current();
    if (level) {
        if (settings) level->SetSettingsOpen(false);
        if (hand) level->UnlockHand();
        if (input) level->UnlockInput();
        if (diary) level->SetDiaryLock(false);
    }
    settings = hand = input = diary = false;
    // The test for a positive count keeps it from going negative when ResetForTests ran while this
    // set was held.
    if (screenHolders > 0 && --screenHolders == 0 && level) level->LockScreen(false);
}
