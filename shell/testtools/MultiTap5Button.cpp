/*
 * Logs the trigger, then asks the Android activity for its debug dialog.
 */
#include "shell/testtools/MultiTap5Button.h"

#include "bridge/AndroidBridge.h"
#include "engine/core/common/Log.h"

void MultiTap5Button::OnTapsReached() {
    engine::Log::Error("===调用营销包");
    Zeph::AndroidBridge::Instance().CallActivityFun("screenDebugDialog");
}
