#pragma once
// The rewarded dock's switch: on the Oppo channel it shows the video image or, where video icons may
// not show, the text and its background; elsewhere always the image.
#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "engine/core/Node.h"

namespace Assets::Scripts::MyScripts {

class AuditSwitchRVdock final : public engine::Behaviour {
public:
    engine::Handle<engine::Node> adImg, adText, adBg;

protected:
    void OnEnable() override;
};

}  // namespace Assets::Scripts::MyScripts
