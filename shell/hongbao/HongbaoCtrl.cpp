/*
 * Sets the red-packet switch and passes on to the windows. CheckShowHongbao settles isEnable,
 * starts the count if it is on, then goes through ShowHongbaoWin. The caller's callback is either
 * handed to a window or run directly, so the caller's flow continues when nothing can be shown.
 */
#include "shell/hongbao/HongbaoCtrl.h"

#include "bridge/core/CoreManager.h"
#include "engine/core/common/Log.h"
#include "shell/game/GameCtrl.h"
#include "shell/hongbao/HongBaoTimeCtrl.h"
#include "shell/hongbao/HongBaoTimeData.h"
#include "shell/hongbao/HongbaoData.h"
#include "shell/hongbao/PlatformUtil.h"
#include "shell/hongbao/TimeData.h"
#include "shell/hongbaoui/HongbaoUIs.h"
#include "shell/hongbaoui/HongbaoWin.h"
#include "shell/hongbaoui/TixianWin.h"

namespace Kesh::HongbaoStarter {

namespace {
const char* TrueFalse(bool b) { return b ? "True" : "False"; }
}  // namespace

void HongbaoCtrl::CheckShowHongbao(std::function<void()> handlerBack) {
    // GetGameConfigs runs this lambda before it returns, so isEnable is settled when
    // CheckShowHongbao ends. The bool result is ignored.
    PlatformUtil::GetGameConfigs(
        [handlerBack = std::move(handlerBack)](bool) {
            if (GameCtrl::hbsh_V == 1) {
                isEnable = true;
                engine::Log::Info("@@@@@@@@@ hbsh = ");
            } else {
                auto* core = Zeph::CoreManager::Instance();
                const std::string buyUser = core ? core->GetBuyUserId() : std::string();
                engine::Log::Info("@@@@@@@@@ GetBuyUserId = " + buyUser);
                // Without a core manager the id is an empty string, which differs from "default",
                // so the switch goes off.
                isEnable = buyUser == "default";
            }
            engine::Log::Info(std::string("@@@@@@@@@ HongbaoCtrl.isEnable = ") + TrueFalse(isEnable));
            if (isEnable) {
                engine::Log::Info("@@@@@@@@@ HongbaoCtrl 开始累计在线时长 ");
                HongBaoTimeCtrl::inst()->StarTotalTime();
            }
            ShowHongbaoWin(handlerBack);
        },
        1);
}

void HongbaoCtrl::ShowHongbaoWin(std::function<void()> handlerBack) {
    engine::Log::Info(std::string("@@@@@@@@@ ShowHongbaoWin ") + TrueFalse(isEnable));
    if (isEnable && !HongbaoData::inst().gotNewUserHongbao) {
        // A missing host or a failed Show falls through to the callback below, which is why
        // handlerBack is not moved here.
        if (auto* host = HongbaoUIs::inst(); host && host->Show<HongbaoWin>(handlerBack, 0)) return;
    }
    if (handlerBack) handlerBack();
}

void HongbaoCtrl::ShowTixianWin(std::function<void()> handlerBack) {
    if (isEnable) {
        if (auto* host = HongbaoUIs::inst(); host && host->Show<TixianWin>(handlerBack, 0)) return;
    }
    if (handlerBack) handlerBack();
}

void HongbaoCtrl::ResetForTests() {
    isEnable = false;
    // These records are dropped from memory only; the saved text stays, and the next inst() loads
    // it again.
    HongBaoTimeData::ResetForTests();
    HongbaoData::ResetForTests();
    TimeData::ResetForTests();
    PlatformUtil::ResetForTests();
}

}  // namespace Kesh::HongbaoStarter
