#pragma once
// A rewarded-offer switch: when enabled, shows its icon, locked text or claim text by whether the
// video of its placement is ready and whether the channel lets video icons show.
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "engine/core/Node.h"

class MyAdAuditSwitch final : public engine::Behaviour {
public:
    engine::Handle<engine::Node> rvIcon, weijiesuoText, lingquText;  // icon, locked text, claim text
    std::string videoAdName;
    bool isVideoReaay = false;
    bool isShowVideoIcon = false;

    // Asks whether the placement's video is ready (counting a ready one as shown to the player) and
    // whether video icons may show.
    static void ReadVideoOffer(const std::string& videoAdName, bool& isVideoReady, bool& isShowVideoIcon);

protected:
    void OnEnable() override;
};
