/*
 * Switches a window's object on and off around one stored callback.
 */
#include "shell/hongbaoui/HongbaoUI.h"

#include "engine/core/Node.h"

namespace Kesh::HongbaoStarter {

void HongbaoUI::Show(std::function<void()> back, int t) {
    handlerBack = std::move(back);
    GetNode()->SetActive(true);
}

void HongbaoUI::Hide(bool invokeHandlerBack) {
    GetNode()->SetActive(false);
    // Taken out before it runs, so a callback that calls Show again keeps its new handler.
    auto back = std::move(handlerBack);
    handlerBack = nullptr;
    if (invokeHandlerBack && back) back();
}

bool HongbaoUI::IsShown() const { return GetNode()->ActiveInHierarchy(); }

}  // namespace Kesh::HongbaoStarter
