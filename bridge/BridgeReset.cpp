/*
 * Registers ResetNow once with the engine's reset, so that the bridge's process-wide state is
 * cleared along with the engine's own.
 */
#include "bridge/BridgeReset.h"

#include "bridge/AndroidBridge.h"
#include "bridge/android/JavaSide.h"
#include "bridge/extend/Sound.h"
#include "bridge/extend/TimerTask.h"
#include "engine/core/Engine.h"

namespace Zeph {

void BridgeReset::EnsureHook() {
    // Kept for the whole process, so repeated calls do not add a second hook.
    static bool added = false;
    if (added) return;
    added = true;
    engine::Engine::AddResetHook([] { ResetNow(); });
}

void BridgeReset::ResetNow() {
    AndroidBridge::ResetForTests();
    JavaSide::ResetForTests();
    Extend::TimerTask::ResetForTests();
    Extend::Sound::ResetForTests();
}

}  // namespace Zeph
