/*
 * Sets the shared isEnable flag from the hbsh_V switch or, when that is not 1, from the buy user
 * id, then runs the caller's callback whatever the result.
 */
#include "shell/HongbaoCtrl.h"

#include "bridge/core/CoreManager.h"
#include "engine/core/Log.h"
#include "shell/GameCtrl.h"

namespace Kesh::HongbaoStarter {

void HongbaoCtrl::CheckShowHongbao(std::function<void()> handlerBack) {
    if (GameCtrl::hbsh_V == 1) {
        isEnable = true;
        engine::Log::Info("@@@@@@@@@ hbsh = ");
    } else {
        auto* core = Zeph::CoreManager::Instance();
        // Without a core manager the id is empty, which does not match "default" and leaves red
        // packets off.
        const std::string buyUser = core ? core->GetBuyUserId() : std::string();
        engine::Log::Info("@@@@@@@@@ GetBuyUserId = " + buyUser);
        isEnable = buyUser == "default";
    }
    engine::Log::Info(std::string("@@@@@@@@@ HongbaoCtrl.isEnable = ") + (isEnable ? "True" : "False"));
    engine::Log::Info(std::string("@@@@@@@@@ ShowHongbaoWin ") + (isEnable ? "True" : "False"));
    if (handlerBack) handlerBack();
}

}  // namespace Kesh::HongbaoStarter
