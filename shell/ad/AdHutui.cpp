/*
 * Measures this node and passes the rectangle to the ad facade; without a rect transform nothing
 * opens.
 */
#include "shell/ad/AdHutui.h"

#include "shell/ad/AD.h"
#include "shell/ad/AdScreenRect.h"

namespace Assets::Scripts::MyScripts {

void AdHutui::OpenHutuiRect() {
    if (auto rect = ScreenRectOf(*this)) Kesh::AD::OpenHutuiRect(*rect);
}

}  // namespace Assets::Scripts::MyScripts
