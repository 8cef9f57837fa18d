/*
 * Keeps one host object for the windows, created from its template when first asked for. Both
 * inst() and Awake can register a host and run init, in either order, so each step allows for the
 * other having come first. Closing goes through here so that onHongbaoUIHide can tell listeners
 * when windows have closed.
 */
#include "shell/hongbaoui/HongbaoUIs.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/core/Node.h"
#include "engine/core/building/Templates.h"
#include "engine/core/common/Log.h"

namespace Kesh::HongbaoStarter {

HongbaoUIs* HongbaoUIs::inst() {
    // A host already being destroyed is not reused; a new one is created in its place.
    if (auto* existing = instance.Get(); existing && !existing->IsDestroying()) return existing;
    engine::Node* node = engine::Templates::Instantiate(TemplateName);
    HongbaoUIs* host = node ? node->GetComponent<HongbaoUIs>() : nullptr;
    if (!host) {
        engine::Log::Error(std::string("@@@@@@@@@ no red-packet host in the template ") + TemplateName);
        if (node) engine::Engine::Destroy(node);
        return nullptr;
    }
    instance = host;
    host->init();
    return host;
}

void HongbaoUIs::init() {
    // inst(), Awake and Start all call this, but only the first call hides the windows; a later
    // one would close a window already opened.
    if (inited) return;
    inited = true;
    if (!canvas) canvas = GetNode()->GetComponent<engine::Canvas>();
    for (auto& ui : uis)
        if (auto* window = ui.Get()) window->Hide(true);
}

void HongbaoUIs::Awake() {
    init();
    if (!instance) instance = this;
    // The first registered host stays, and a second one removes its own object.
    if (instance.Get() != this) engine::Engine::Destroy(GetNode());
}

void HongbaoUIs::Start() {
    init();
    GetNode()->SetAsLastSibling();
    if (auto* c = canvas.Get())
        c->SetSortingOrder(std::min(HighestSortingOrder(GetNode(), sortingOrder) + 1, MAX_CANVAS_SORT_ORDER));
}

void HongbaoUIs::OnDestroy() {
    // A duplicate being destroyed must not clear the registration of the host in use.
    if (instance.Get() == this) instance.Reset();
}

int HongbaoUIs::HighestSortingOrder(const engine::Node* except, int floor) {
    int highest = floor;
    for (engine::Canvas* c : engine::Canvas::AllCanvases()) {
        bool own = false;
        // Walks up the parents to leave out canvases on or below except. With a null except every
        // canvas counts; the result is never below floor.
        for (const engine::Node* n = c->GetNode(); n && except; n = n->Parent())
            if (n == except) own = true;
        if (!own) highest = std::max(highest, c->SortingOrder());
    }
    return highest;
}

void HongbaoUIs::Hide(HongbaoUI* ui) {
    if (!ui) return;
    const bool before = isShowingAny();
    ui->Hide(true);
    // Raised only when the last window closes. If the callback run by Hide opens another window,
    // nothing is raised.
    if (before && !isShowingAny()) onHongbaoUIHide.Raise();
}

void HongbaoUIs::HideAll() {
    const bool before = isShowingAny();
    for (auto& ui : uis)
        if (auto* window = ui.Get(); window && window->GetNode()->ActiveSelf()) window->Hide(true);
    if (before) onHongbaoUIHide.Raise();
}

bool HongbaoUIs::isShowingAny() const {
    return std::any_of(uis.begin(), uis.end(), [](const auto& ui) { return ui && ui->IsShown(); });
}

void HongbaoUIs::SetVisible(bool vis) {
    // Only drawing is switched: the windows stay active and keep their callbacks.
    if (auto* c = canvas.Get()) c->SetEnabled(vis);
}

}  // namespace Kesh::HongbaoStarter
