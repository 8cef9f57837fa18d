#pragma once
// Shows its image, when enabled, while the channel lets video icons show and, when it names
// placements, while their video is ready.
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "engine/core/Node.h"

namespace Assets::Scripts::MyScripts {

class AuditSwitch final : public engine::Behaviour {
public:
    engine::Handle<engine::Node> adImg;
    std::string adNames;

protected:
    void OnEnable() override;
};

}  // namespace Assets::Scripts::MyScripts
