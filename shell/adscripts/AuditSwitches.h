#pragma once
// Rewarded-offer switches: each shows or hides its objects, when enabled, by whether the video of
// its placement is ready and whether the channel lets video icons show.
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

protected:
    void OnEnable() override;
};

class MyAdAuditSwitchV final : public engine::Behaviour {
public:
    engine::Handle<engine::Node> rvBtn, rvIcon;
    std::string videoAdName;
    bool isVideoReaay = false;
    bool isShowVideoIcon = false;

protected:
    void OnEnable() override;
};

namespace Assets::Scripts::MyScripts {

class AuditSwitch final : public engine::Behaviour {
public:
    engine::Handle<engine::Node> adImg;
    std::string adNames;

protected:
    void OnEnable() override;
};

class AuditSwitchRVdock final : public engine::Behaviour {
public:
    engine::Handle<engine::Node> adImg, adText, adBg;

protected:
    void OnEnable() override;
};

}  // namespace Assets::Scripts::MyScripts
