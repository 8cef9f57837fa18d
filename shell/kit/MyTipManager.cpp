/*
 * Shows a tip and hides it again through a routine whose id is kept in myCor, 0 when no wait is
 * pending.
 */
#include "shell/kit/MyTipManager.h"

#include "engine/core/common/Log.h"
#include "shell/config/GameTest.h"

namespace Kesh {

void MyTipManager::ShowTip(const std::string& tip) {
    if (auto* label = tipText.Get()) label->SetText(tip);
    if (!tipGo) {
        engine::Log::Warning("MyTipManager: no tip object for \"" + tip + "\"");
        return;
    }
    GameTest::MySetActive(tipGo.Get(), true);
    // Without this stop an earlier wait would hide the new tip too soon: with tips at 0 s and 1.5
    // s, at 2 s instead of 3.5 s.
    if (myCor) runner.Stop(myCor);
    myCor = runner.Start(HideLater(), "MyTipManager hide");
}

TaskRoutine MyTipManager::HideLater() {
    co_yield Wait::Seconds(ShowSeconds);
    GameTest::MySetActive(tipGo.Get(), false);
    myCor = 0;
}

}  // namespace Kesh
