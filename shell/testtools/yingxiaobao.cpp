/*
 * Logs the trigger, then opens the dialog if the core manager exists.
 */
#include "shell/testtools/yingxiaobao.h"

#include "bridge/core/CoreManager.h"
#include "engine/core/common/Log.h"

void yingxiaobao::OnTapsReached() {
    engine::Log::Error("===调用营销包");
    if (auto* core = Zeph::CoreManager::Instance()) core->ShowYXDebugDialog();
}
