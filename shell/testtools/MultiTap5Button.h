#pragma once
// Eight quick taps (by default) open the SDK's screen debug dialog.
#include "shell/testtools/MultiTapButton.h"

class MultiTap5Button final : public MultiTapButton {
protected:
    void OnTapsReached() override;  // the activity's "screenDebugDialog"
};
