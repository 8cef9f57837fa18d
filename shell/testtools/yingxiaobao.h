#pragma once
// Ten quick taps open the SDK's marketing debug dialog.
#include "shell/testtools/MultiTapButton.h"

class yingxiaobao final : public MultiTapButton {
public:
    yingxiaobao() { RequiredTapCount = 10; }

protected:
    void OnTapsReached() override;  // CoreManager::ShowYXDebugDialog
};
