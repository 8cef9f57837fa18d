#pragma once
// The anchor of the cross-promotion slot: the slot opens over this node's rectangle.
#include "engine/core/Behaviour.h"

namespace Assets::Scripts::MyScripts {

class AdHutui final : public engine::Behaviour {
public:
    void OpenHutuiRect();
    void HideHutui() {}
};

}  // namespace Assets::Scripts::MyScripts
