/*
 * Converts the rectangle of an anchor's UI node into whole screen pixels and passes it to the ad
 * facade. It is measured at each opening, so a moved or resized node is followed; an anchor
 * without a rect transform opens nothing.
 */
#include "shell/AdAnchors.h"

#include "engine/core/Node.h"
#include "engine/platform/Screen.h"
#include "engine/ui/RectTransform.h"
#include "shell/AD.h"

namespace Assets::Scripts::MyScripts {

std::optional<Zeph::AdRect> ScreenRectOf(const engine::Behaviour& anchor) {
    auto* rect = anchor.GetNode()->GetComponent<engine::RectTransform>();
    if (!rect) return std::nullopt;
    engine::UIRect r = rect->ScreenRect();
    Zeph::AdRect out;
    out.w = static_cast<int>(r.width);
    out.h = static_cast<int>(r.height);
    out.x = static_cast<int>(r.x);
    // The UI measures y upwards from the bottom edge, so the rectangle's top is subtracted from
    // the height: on a screen 1920 high, y 100 and height 200 give 1920 - 300 = 1620.
    out.y = static_cast<int>(static_cast<float>(engine::Screen::Height()) - (r.y + r.height));
    return out;
}

void AdHutui::OpenHutuiRect() {
    if (auto rect = ScreenRectOf(*this)) Kesh::AD::OpenHutuiRect(*rect);
}

void AdLoadMsgH::OpenLoadMsgRect() {
    if (auto rect = ScreenRectOf(*this)) {
        rectTrans = *rect;
        Kesh::AD::OpenLoadMsgRect(rectTrans);
    }
}

void AdLoadMsgL::OpenLoadMsgRect() {
    if (auto rect = ScreenRectOf(*this)) {
        rectTrans = *rect;
        Kesh::AD::OpenLoadMsgRect(rectTrans);
    }
}

}  // namespace Assets::Scripts::MyScripts
