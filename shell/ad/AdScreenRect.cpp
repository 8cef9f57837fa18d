/*
 * Converts an anchor node into the pixel rectangle of a native slot, and opens the load message
 * over such a rectangle. The opening function relies on the empty optional to learn that the
 * anchor can't be measured.
 */
#include "shell/ad/AdScreenRect.h"

#include "bridge/ad/ADManager.h"
#include "bridge/extend/NativeParam.h"
#include "engine/core/Node.h"
#include "engine/ui/RectTransform.h"
#include "shell/ad/AD.h"

namespace Assets::Scripts::MyScripts {

std::optional<Zeph::AdRect> ScreenRectOf(const engine::Behaviour& anchor) {
    auto* rect = anchor.GetNode()->GetComponent<engine::RectTransform>();
    if (!rect) return std::nullopt;
    // The native view is placed by the anchor's pivot, as the SDK measures every slot.
    const auto p = Zeph::Extend::NativeParam::Convert(rect, Zeph::ADManager::Tag);
    Zeph::AdRect out;
    out.w = p.PixelWidth();
    out.h = p.PixelHeight();
    out.x = p.PixelX();
    out.y = p.PixelY();
    return out;
}

void OpenLoadMsgOver(const engine::Behaviour& anchor, Zeph::AdRect& opened) {
    if (auto rect = ScreenRectOf(anchor)) {
        // Stored only after a successful measurement, so a failed one leaves the caller's previous
        // rectangle in place.
        opened = *rect;
        Kesh::AD::OpenLoadMsgRect(opened);
    }
}

}  // namespace Assets::Scripts::MyScripts
