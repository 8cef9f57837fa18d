#pragma once
// The anchor of the load message shown high on the screen: the slot opens over this node's rectangle.
#include "bridge/ad/ADParam.h"
#include "engine/core/Behaviour.h"

namespace Assets::Scripts::MyScripts {

class AdLoadMsgH final : public engine::Behaviour {
public:
    void OpenLoadMsgRect();
    Zeph::AdRect rectTrans;  // the rectangle last opened over
};

}  // namespace Assets::Scripts::MyScripts
