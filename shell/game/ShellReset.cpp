/*
 * Puts the shell's static state back by calling the reset of each class in turn, and registers
 * that sweep as an engine reset hook. A shell class that gains process-wide state needs its own
 * line here, or its values carry over from one test to the next.
 */
#include "shell/game/ShellReset.h"

#include "engine/core/Engine.h"
#include "shell/ad/AD.h"
#include "shell/config/GameConfigs.h"
#include "shell/config/GameTest.h"
#include "shell/game/GameCtrl.h"
#include "shell/hongbao/HongbaoCtrl.h"
#include "shell/hongbaoui/Test.h"
#include "shell/kit/ForbiddenWords.h"
#include "shell/services/DevicePerformanceDetecter.h"
#include "shell/services/Location.h"
#include "shell/services/ShellSettings.h"
#include "shell/services/Wechat.h"
#include "shell/stats/GameTJ.h"
#include "shell/stats/MyGameTj.h"
#include "shell/tasks/Task.h"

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
    HongbaoStarter::Test::index = 0;
    ForbiddenWords::ResetForTests();
    ShellSettings::ResetForTests();
    DevicePerformanceDetecter::ResetForTests();
    Location::ResetForTests();
    Wechat::ResetForTests();
}

void EnsureShellResetHook() {
    // ResetShellForTests leaves this flag alone, so repeated calls add the hook once per process,
    // even across resets.
    static bool added = false;
    if (added) return;
    added = true;
    engine::Engine::AddResetHook(ResetShellForTests);
}

}  // namespace Kesh
