#pragma once
// The rectangles that native ad slots open over: each anchor is the rectangle of its own UI node.
// The ad facade finds them in the loaded scenes.
#include <optional>

#include "bridge/ad/ADParam.h"
#include "engine/core/Behaviour.h"

namespace Assets::Scripts::MyScripts {

// The node's rectangle in screen pixels, measured from the top-left corner as native views are;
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
