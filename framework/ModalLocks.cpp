/*
 * Holds the level's locks for a modal screen. Take sets only the locks it finds free and notes
 * which ones, so Release leaves those of other holders alone. The screen lock is counted instead:
 * the first holder sets it and the last one lifts it.
 */
#include "framework/ModalLocks.h"

#include "engine/core/Engine.h"
#include "levelflow/LevelManager.h"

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
    // A repeated Take must not recompute the notes below, or it would see its own locks as someone
    // else's.
    if (held) return;
    held = true;
    auto* level = LevelManager::Instance();
    if (screenHolders++ == 0 && level) level->LockScreen(true);
    if (!level) return;
    settings = !level->IsSettingsOpen;
    if (settings) level->IsSettingsOpen = true;
    hand = !level->IsHandBusy;
    if (hand) level->LockHand();
    // If input was already locked, this becomes false and Release leaves it locked.
    input = !level->IsInputLocked;
    if (input) level->LockInput();
    diary = !level->IsDiaryLock;
    if (diary) level->IsDiaryLock = true;
}

void ModalLocks::Release() {
    if (!held) return;
    held = false;
    auto* level = LevelManager::Instance();
    if (level) {
        if (settings) level->IsSettingsOpen = false;
        if (hand) level->UnlockHand();
        if (input) level->UnlockInput();
        if (diary) level->IsDiaryLock = false;
    }
    settings = hand = input = diary = false;
    if (screenHolders > 0 && --screenHolders == 0 && level) level->LockScreen(false);
}
