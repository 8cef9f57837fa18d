/*
 * Drives the red-packet module by hand and traces it in the log. Start listens to the host's
 * events and runs a first check; the check and withdrawal buttons call HongbaoCtrl with callbacks
 * that log their return.
 */
#include "shell/hongbaoui/Test.h"

#include "engine/core/common/Log.h"
#include "engine/platform/storage/Prefs.h"
#include "shell/hongbao/HongbaoCtrl.h"
#include "shell/hongbaoui/HongbaoFloatTips.h"
#include "shell/hongbaoui/HongbaoUIs.h"

namespace Kesh::HongbaoStarter {

void Test::Start() {
    // Subscribed before the check below, so that a window it opens at once is logged too.
    shown = HongbaoUIs::onHongbaoUIShow.Subscribe([] { engine::Log::Info("!!!!222!!!!"); });
    hidden = HongbaoUIs::onHongbaoUIHide.Subscribe([] { engine::Log::Info("!!!!!!!!!!!!!"); });
    engine::Log::Info("@@@@@@@@@ CheckShowHongbao");
    HongbaoCtrl::CheckShowHongbao([] { engine::Log::Info("@@@@@@@@@ CheckShowHongbao Back"); });
}

void Test::OnDestroy() {
    // The events are static and outlive this object, so its subscriptions are given up here.
    shown = {};
    hidden = {};
}

void Test::OnClickReset() {
    engine::Prefs::DeleteAll();
    engine::Prefs::Save();
}

void Test::OnClickCheck() {
    engine::Log::Info("@@@@@@@== CheckShowHongbao");
    HongbaoCtrl::CheckShowHongbao([] { engine::Log::Info("@@@@@@@== CheckShowHongbao Back"); });
}

void Test::OnClickTixian() {
    engine::Log::Info("@@@@@@@@@ ShowTixianWin");
    HongbaoCtrl::ShowTixianWin([] { engine::Log::Info("@@@@@@@@@ ShowTixianWin Back"); });
}

void Test::OnClickTip() {
    static const char* samples[] = {"fasdfasdfasdfsfadsfasdfa", "金额不足30元",
                                    "金额不足30元\nasdfadsfasdfa\n发送到发"};
    HongbaoFloatTips::Show(samples[index], 2);
    // Cycles 0, 1, 2, 0; the 3 must match the number of samples, since index is used unchecked.
    index = (index + 1) % 3;
}

}  // namespace Kesh::HongbaoStarter
