#include "engine/ui/Canvas.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Engine.h"
#include "engine/core/Node.h"
#include "engine/core/SceneManager.h"
#include "engine/platform/Screen.h"
#include "engine/render/frame/Renderer.h"
#include "engine/ui/CanvasContents.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/graphics/Graphic.h"
#include "engine/ui/layout/LayoutGroup.h"

namespace engine {

namespace {

std::vector<Handle<Canvas>>& Registry() {
    static std::vector<Handle<Canvas>> canvases;
    return canvases;
}
uint64_t nextSequence = 1;
Subscription overlay;  // the UI's draw, added by the first canvas after each reset
bool resetHookAdded = false;

void DrawOverlay(RenderContext& context) {
    for (const auto& command : Canvas::BuildDrawList()) {
        switch (command.kind) {
            case UIDrawCommand::Kind::Quad: {
                const UIQuad& q = command.quad;
                // The uv rectangle runs from the bottom-left corner's uv to the top-right's; the quads
                // a graphic builds are rectangles or right triangles laid out for that.
                glm::vec4 uv{q.uv[0].x, q.uv[0].y, q.uv[2].x, q.uv[2].y};
                context.DrawQuad(q.texture.get(), q.corners, q.color, uv);
                break;
            }
            case UIDrawCommand::Kind::PushClip:
                context.PushClipRect({command.clip.x, command.clip.y, command.clip.width, command.clip.height});
                break;
            case UIDrawCommand::Kind::PopClip:
                context.PopClipRect();
                break;
        }
    }
}

}  // namespace

Canvas::Canvas() : contents(std::make_unique<CanvasContents>()) {}
Canvas::~Canvas() = default;

// ---- Sorting ----

void Canvas::SetOverrideSorting(bool value) {
    if (overrideSorting == value) return;
    overrideSorting = value;
    Node::MarkHierarchyChanged();  // the canvas above stops or starts drawing this one's graphics
}

bool Canvas::IsRootCanvas() const {
    for (Node* n = GetNode()->Parent(); n; n = n->Parent())
        if (n->GetComponent<Canvas>()) return false;
    return true;
}

Canvas* Canvas::RootCanvas() const {
    Canvas* found = const_cast<Canvas*>(this);
    for (Node* n = GetNode()->Parent(); n; n = n->Parent())
        if (auto* c = n->GetComponent<Canvas>()) found = c;
    return found;
}

Canvas* Canvas::SortingCanvas() const {
    for (Node* n = GetNode(); n; n = n->Parent()) {
        auto* c = n->GetComponent<Canvas>();
        if (c && (c->overrideSorting || c->IsRootCanvas())) return c;
    }
    return const_cast<Canvas*>(this);
}

int Canvas::EffectiveSortingOrder() const { return SortingCanvas()->sortingOrder; }

// ---- Scaling ----

float Canvas::ScaleFactor() const {
    const Canvas* root = RootCanvas();
    glm::vec2 screen = ScreenSize();
    glm::vec2 reference = root->referenceResolution;
    if (reference.x <= 0 || reference.y <= 0) return 1;
    float logWidth = std::log2(screen.x / reference.x);
    float logHeight = std::log2(screen.y / reference.y);
    float match = std::clamp(root->matchWidthOrHeight, 0.0f, 1.0f);
    return std::exp2(logWidth + (logHeight - logWidth) * match);
}

glm::vec2 Canvas::CanvasSize() const { return ScreenSize() / ScaleFactor(); }

glm::vec2 Canvas::ScreenSize() { return {static_cast<float>(Screen::Width()), static_cast<float>(Screen::Height())}; }

void Canvas::SetScreenSize(glm::vec2 pixels) {
    Screen::SetSize(static_cast<int>(pixels.x), static_cast<int>(pixels.y));
}

void Canvas::UpdateRootRect() const {
    if (!IsRootCanvas()) {
        RectTransform::Of(GetNode())->ClearDrivenSize();
        return;
    }
    float scale = ScaleFactor();
    auto* rect = RectTransform::Of(GetNode());
    rect->SetDrivenSize(ScreenSize() / scale);
    rect->SetPivot({0.5f, 0.5f});
    // A canvas at the top of its scene also puts its node where the screen is, so node positions
    // of UI objects read as screen pixels.
    Node* node = GetNode();
    if (!node->Parent()) {
        glm::vec3 local = node->LocalPosition();
        node->SetLocalPosition({ScreenSize() * 0.5f, local.z});
        node->SetLocalScale({scale, scale, 1});
    }
}

// ---- Registry ----

std::vector<Canvas*> Canvas::AllCanvases() {
    std::vector<Canvas*> out;
    auto& list = Registry();
    std::erase_if(list, [](const Handle<Canvas>& h) { return !h; });
    for (auto& h : list) out.push_back(h.Get());
    return out;
}

std::vector<Canvas*> Canvas::SortingCanvases() {
    std::vector<Canvas*> out;
    // A canvas switched off hides the canvases nested in it too.
    auto shown = [](const Canvas* c) {
        for (Node* n = c->GetNode()->Parent(); n; n = n->Parent())
            if (auto* above = n->GetComponent<Canvas>(); above && !above->Enabled()) return false;
        return true;
    };
    for (auto* c : AllCanvases())
        if (c->IsActiveAndEnabled() && c->SortingCanvas() == c && shown(c)) out.push_back(c);
    // Equal orders follow the hierarchy: the active scene before the persistent one, then sibling
    // indices from the root down, so moving a canvas to the end of its siblings puts it on top.
    auto key = [](const Canvas* c) {
        std::vector<int> path;
        for (const Node* n = c->GetNode(); n; n = n->Parent()) path.push_back(n->SiblingIndex());
        path.push_back(c->GetNode()->GetScene() == SceneManager::PersistentScene() ? 1 : 0);
        std::reverse(path.begin(), path.end());
        return path;
    };
    std::vector<std::pair<std::vector<int>, Canvas*>> keyed;
    for (auto* c : out) keyed.emplace_back(key(c), c);
    std::stable_sort(keyed.begin(), keyed.end(), [](const auto& a, const auto& b) {
        if (a.second->sortingOrder != b.second->sortingOrder) return a.second->sortingOrder < b.second->sortingOrder;
        return a.first < b.first;
    });
    for (size_t i = 0; i < keyed.size(); ++i) out[i] = keyed[i].second;
    return out;
}

void Canvas::ForceUpdateCanvases() {
    auto canvases = AllCanvases();
    for (auto* c : canvases)
        if (c->IsActiveAndEnabled() && c->IsRootCanvas()) c->UpdateRootRect();
    for (auto* c : canvases) {
        if (!c->IsActiveAndEnabled() || !c->IsRootCanvas()) continue;
        // Parents come before children, so an outer group sizes an inner one before it lays out.
        for (auto* group : c->contents->LayoutGroups(*c))
            if (group->Enabled()) group->Rebuild();
        for (auto* rect : c->contents->Rects(*c)) rect->Sync();
    }
}

std::vector<Canvas::DrawnGraphic> Canvas::CollectGraphics() const { return contents->Graphics(*this); }

std::vector<UIDrawCommand> Canvas::BuildDrawList() {
    ForceUpdateCanvases();
    std::vector<UIDrawCommand> commands;
    std::vector<UIQuad> quads;
    for (auto* canvas : SortingCanvases()) {
        bool clipOn = false;
        UIRect current;
        for (const auto& drawn : canvas->CollectGraphics()) {
            if (!drawn.drawn || drawn.alpha <= 0) continue;
            if (drawn.hasClip != clipOn || (clipOn && !(drawn.clip == current))) {
                if (clipOn) commands.push_back({UIDrawCommand::Kind::PopClip, {}, {}});
                if (drawn.hasClip) commands.push_back({UIDrawCommand::Kind::PushClip, {}, drawn.clip});
                clipOn = drawn.hasClip;
                current = drawn.clip;
            }
            quads.clear();
            drawn.graphic->BuildQuads(quads, drawn.alpha);
            for (auto& q : quads)
                if (q.color.a > 0) commands.push_back({UIDrawCommand::Kind::Quad, std::move(q), {}});
        }
        if (clipOn) commands.push_back({UIDrawCommand::Kind::PopClip, {}, {}});
    }
    return commands;
}

void Canvas::EnsureInstalled() {
    if (!resetHookAdded) {
        resetHookAdded = true;
        // The renderer drops its overlays on a reset; the next canvas adds the UI's again.
        Engine::AddResetHook([] {
            overlay = {};
            Registry().clear();
        });
    }
    if (!overlay.IsActive()) overlay = Renderer::AddOverlay(0, DrawOverlay);
    EventSystem::Install();
}

// ---- Lifecycle ----

void Canvas::OnAttached() { RectTransform::Of(GetNode()); }

void Canvas::OnEnable() {
    EnsureInstalled();
    enableSequence = nextSequence++;
    Registry().push_back(Handle<Canvas>(this));
    UpdateRootRect();
}

void Canvas::OnDisable() {
    std::erase_if(Registry(), [this](const Handle<Canvas>& h) { return !h || h.Get() == this; });
}

void Canvas::LateUpdate() { UpdateRootRect(); }

}  // namespace engine
