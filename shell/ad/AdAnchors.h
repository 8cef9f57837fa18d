#pragma once
// The rectangles that native ad slots open over: each anchor is the rectangle of its own UI node.
// The ad facade finds them in the loaded scenes.
#include <optional>

#include "bridge/ad/ADParam.h"
#include "engine/core/Behaviour.h"

namespace Assets::Scripts::MyScripts {

// The node's rectangle in screen pixels as native slots take it: its size, x from the canvas's left
// edge to its pivot and y from its pivot down to the canvas's top edge (all 0 outside a canvas);
// none without a rect transform.
std::optional<Zeph::AdRect> ScreenRectOf(const engine::Behaviour& anchor);

class AdHutui final : public engine::Behaviour {  // the cross-promotion slot
public:
    void OpenHutuiRect();
    void HideHutui() {}
};

class AdLoadMsgH final : public engine::Behaviour {  // the load message, high
public:
    void OpenLoadMsgRect();
    Zeph::AdRect rectTrans;  // the rectangle last opened over
};

class AdLoadMsgL final : public engine::Behaviour {  // the load message, low
public:
    void OpenLoadMsgRect();
    Zeph::AdRect rectTrans;
};

}  // namespace Assets::Scripts::MyScripts
