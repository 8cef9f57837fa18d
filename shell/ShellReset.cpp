/*
 * Returns the shell's static state to its starting values by calling each part's own reset, and
 * registers that function as an engine reset hook.
 */
#include "shell/ShellReset.h"

#include "engine/core/Engine.h"
#include "shell/AD.h"
#include "shell/GameConfigs.h"
#include "shell/GameCtrl.h"
#include "shell/GameTJ.h"
#include "shell/GameTest.h"
#include "shell/HongbaoCtrl.h"
#include "shell/MyGameTj.h"
#include "shell/Task.h"

namespace Kesh {

void ResetShellForTests() {
    GameCtrl::ResetForTests();
    GameConfigs::ResetForTests();
    GameTest::ResetForTests();
    GameTJ::ResetForTests();
    MyGameTj::ResetForTests();
    AD::ResetForTests();
    Task::ResetForTests();
    HongbaoStarter::HongbaoCtrl::ResetForTests();
}

void EnsureShellResetHook() {
    // Lives as long as the process and is not cleared by the reset, so repeated calls add the hook
    // once.
    static bool added = false;
    if (added) return;
    added = true;
    engine::Engine::AddResetHook(ResetShellForTests);
}

}  // namespace Kesh
