#pragma once
// The rectangles that native ad slots open over: each anchor is the rectangle of its own UI node.
// The ad facade finds the anchors in the loaded scenes.
#include <optional>

#include "bridge/ad/ADParam.h"
#include "engine/core/Behaviour.h"

namespace Assets::Scripts::MyScripts {

// The node's rectangle in screen pixels as native slots take it: its size, x from the canvas's left
// edge to its pivot and y from its pivot down to the canvas's top edge (all 0 outside a canvas);
// none without a rect transform.
std::optional<Zeph::AdRect> ScreenRectOf(const engine::Behaviour& anchor);

// Opens the load message over the anchor and keeps the rectangle in `opened`; nothing without a
// rect transform.
void OpenLoadMsgOver(const engine::Behaviour& anchor, Zeph::AdRect& opened);

}  // namespace Assets::Scripts::MyScripts
