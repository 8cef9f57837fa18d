#pragma once
// A rewarded-offer switch for a button: when enabled, shows the button while the video of its
// placement is ready, and its icon while the channel also lets video icons show.
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "engine/core/Node.h"

class MyAdAuditSwitchV final : public engine::Behaviour {
public:
    engine::Handle<engine::Node> rvBtn, rvIcon;
    std::string videoAdName;
    bool isVideoReaay = false;
    bool isShowVideoIcon = false;

protected:
    void OnEnable() override;
};
