/*
 * Turns pointer samples into enter, down, drag, up, click and exit calls on UI nodes. Process
 * takes a sample and runs Press, Move and Release in that order, and all three work on the one
 * file-wide gesture, so a single pointer is followed at a time. Hits come from RaycastAll, which
 * walks the canvases and their graphics from the top down, and a hit graphic is then resolved to
 * the node that should receive the calls. Install connects this to the engine's frame and to the
 * world's pointer test.
 */
#include "engine/ui/EventSystem.h"

#include <glm/geometric.hpp>

#include "engine/core/Engine.h"
#include "engine/core/Node.h"
#include "engine/core/common/PointerRouting.h"
#include "engine/platform/Input.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/controls/UIBehaviour.h"
#include "engine/ui/graphics/Graphic.h"

namespace engine {

namespace {

// The press being followed. Nodes are held by handle because a gesture spans frames, and a node
// may be destroyed in between.
struct Gesture {
    bool active = false;
    bool onUI = false;
    bool dragging = false;
    bool eligibleForClick = false;
    bool pressReleased = false;  // the pressed node already got its release (a drag went elsewhere)
    Handle<Node> pressed;
    Handle<Node> dragTarget;  // null: drags go to the pressed node
    Handle<Node> hovered;
    glm::vec2 pressPosition{0};
    glm::vec2 lastPosition{0};
};

Gesture gesture;
bool installed = false;

using Call = void (Behaviour::*)(PointerEventData&);

void Send(Node* node, Call call, PointerEventData& data) {
    if (!node || !node->ActiveInHierarchy()) return;
    // A handler may add or remove components, or destroy the node: walk a snapshot of handles.
    std::vector<Handle<Behaviour>> targets;
    for (const auto& component : node->Components())
        if (auto* b = dynamic_cast<Behaviour*>(component.get())) targets.emplace_back(b);
    // Checked again right before each call, since an earlier handler in this loop may have
    // disabled or destroyed a later target.
    for (auto& target : targets)
        if (target && target->IsActiveAndEnabled()) (target.Get()->*call)(data);
}

PointerEventData MakeData(glm::vec2 position, glm::vec2 delta) {
    PointerEventData data;
    data.position = position;
    data.pressPosition = gesture.pressPosition;
    data.delta = delta;
    data.worldPoint = glm::vec3(position, 0);
    return data;
}

// Unlike PressTargetFor this has no fallback: null means no control above the hit handles drags,
// and callers then use the pressed node.
Node* DragTargetFor(Graphic* hit) {
    for (Node* n = hit->GetNode(); n; n = n->Parent())
        for (const auto& component : n->Components())
            if (auto* ui = dynamic_cast<UIBehaviour*>(component.get());
                ui && !ui->IsDestroying() && ui->Enabled() && ui->ReceivesPointer() && ui->HandlesDrag())
                return n;
    return nullptr;
}

Node* OverNow(glm::vec2 position) {
    Graphic* hit = EventSystem::Raycast(position);
    return hit ? EventSystem::PressTargetFor(hit) : nullptr;
}

// The order is up, click, exit. The node under the pointer is looked up before any handler runs,
// so a handler that hides or moves UI does not change whether this release counts as a click.
void Release(glm::vec2 position) {
    Node* pressed = gesture.pressed.Get();
    Node* over = OverNow(position);
    PointerEventData data = MakeData(position, position - gesture.lastPosition);
    if (!gesture.pressReleased) Send(pressed, &Behaviour::OnPointerUp, data);
    if (Node* drag = gesture.dragTarget.Get(); drag && drag != pressed && gesture.dragging)
        Send(drag, &Behaviour::OnPointerUp, data);
    // Nodes are compared, not graphics: pressing a button's label and releasing on its background
    // still clicks, as both resolve to the same control. A drag that stays with the pressed node
    // does not cancel the click.
    if (gesture.eligibleForClick && pressed && over == pressed) Send(pressed, &Behaviour::OnPointerClick, data);
    if (Node* hovered = gesture.hovered.Get()) Send(hovered, &Behaviour::OnPointerExit, data);
    // Cleared after the calls, so PressedNode and DraggedNode still answer inside the handlers.
    // onUI is kept, because PressStartedOnUI also reports on the last press.
    gesture.active = false;
    gesture.dragging = false;
    gesture.pressed.Reset();
    gesture.dragTarget.Reset();
    gesture.hovered.Reset();
}

void Press(glm::vec2 position) {
    // Starting from a blank gesture means a press that hits no UI leaves active and onUI false, so
    // Process sends no moves or release for it.
    gesture = Gesture{};
    gesture.pressPosition = position;
    gesture.lastPosition = position;
    Graphic* hit = EventSystem::Raycast(position);
    if (!hit) return;
    Node* target = EventSystem::PressTargetFor(hit);
    // The gesture is filled in before the first call goes out, so handlers that query PressedNode
    // already see this press.
    gesture.active = true;
    gesture.onUI = true;
    gesture.eligibleForClick = true;
    gesture.pressed = target;
    gesture.dragTarget = DragTargetFor(hit);
    gesture.hovered = target;
    PointerEventData data = MakeData(position, glm::vec2(0));
    Send(target, &Behaviour::OnPointerEnter, data);
    Send(target, &Behaviour::OnPointerDown, data);
}

void Move(glm::vec2 position) {
    glm::vec2 delta = position - gesture.lastPosition;
    Node* pressed = gesture.pressed.Get();
    // Measured from the press position, not from the last sample, so slow movement adds up. With a
    // threshold of 10, a press at (100, 100) starts dragging at (106, 108), exactly 10 pixels
    // away.
    if (!gesture.dragging && glm::length(position - gesture.pressPosition) >= EventSystem::dragThreshold) {
        gesture.dragging = true;
        Node* drag = gesture.dragTarget.Get();
        // Another control takes the drag (a scroll view around a button): the press ends here, unclicked.
        if (drag && drag != pressed) {
            PointerEventData data = MakeData(position, glm::vec2(0));
            Send(pressed, &Behaviour::OnPointerUp, data);
            gesture.pressReleased = true;
            gesture.eligibleForClick = false;
        }
    }
    // The sample that crosses the threshold also sends a drag, but its delta covers only the step
    // since the last sample, not the whole way from the press.
    if (gesture.dragging && delta != glm::vec2(0)) {
        Node* drag = gesture.dragTarget.Get();
        PointerEventData data = MakeData(position, delta);
        Send(drag ? drag : pressed, &Behaviour::OnPointerDrag, data);
    }
    // Hover is followed for the pressed node alone, and no longer once another node has taken the
    // drag. If it was still hovered then, its exit comes with the release.
    if (delta != glm::vec2(0) && !gesture.pressReleased && pressed) {
        Node* over = OverNow(position);
        Node* hovered = gesture.hovered.Get();
        PointerEventData data = MakeData(position, delta);
        if (hovered && over != hovered) {
            Send(hovered, &Behaviour::OnPointerExit, data);
            gesture.hovered.Reset();
        } else if (!hovered && over == pressed) {
            gesture.hovered = pressed;
            Send(pressed, &Behaviour::OnPointerEnter, data);
        }
    }
    gesture.lastPosition = position;
}

}  // namespace

void EventSystem::SetEnabled(bool value) {
    // The gesture is dropped without up or exit calls to its nodes.
    if (!value) Reset();
    enabled = value;
}

void EventSystem::Process(const Sample& sample) {
    if (!enabled) return;
    if (sample.down) {
        if (gesture.active) Release(gesture.lastPosition);  // a press without a release seen: end it first
        Press(sample.position);
    }
    // Runs before the release below, so a pointer that jumps and lifts in one sample can still
    // cross the drag threshold and update hover first.
    if (gesture.active && (sample.held || sample.up) && sample.position != gesture.lastPosition) Move(sample.position);
    if (sample.up && gesture.active) Release(sample.position);
}

// Each event becomes its own sample, so a press and release within one frame are both seen.
// Without events, the polled position and held state are used, with no edges.
void EventSystem::ProcessFromInput() {
    const auto& events = Input::PointerEvents();
    if (events.empty()) {
        Process({Input::PointerPosition(), false, false, Input::GetPointer()});
        return;
    }
    for (const auto& e : events) {
        switch (e.kind) {
            case PointerEventKind::Down:
                Process({e.position, true, false, true});
                break;
            case PointerEventKind::Move:
                Process({e.position, false, false, true});
                break;
            case PointerEventKind::Up:
                Process({e.position, false, true, false});
                break;
        }
    }
}

std::vector<Graphic*> EventSystem::RaycastAll(glm::vec2 screen) {
    std::vector<Graphic*> hits;
    if (!enabled) return hits;
    Canvas::ForceUpdateCanvases();
    auto canvases = Canvas::SortingCanvases();
    // Both loops run against draw order, so the first hit in the list is the one drawn on top.
    for (auto c = canvases.rbegin(); c != canvases.rend(); ++c) {
        if (!(*c)->RaycastEnabled()) continue;
        auto graphics = (*c)->CollectGraphics();
        for (auto g = graphics.rbegin(); g != graphics.rend(); ++g) {
            if (!g->blocksRaycasts || !g->graphic->RaycastTarget()) continue;
            if (g->hasClip && !g->clip.Contains(screen)) continue;
            if (g->graphic->HitsScreenPoint(screen)) hits.push_back(g->graphic);
        }
    }
    return hits;
}

Graphic* EventSystem::Raycast(glm::vec2 screen) {
    auto hits = RaycastAll(screen);
    return hits.empty() ? nullptr : hits.front();
}

bool EventSystem::BlocksWorld(glm::vec2 screen) {
    // One blocking target is enough, even when it lies beneath others that let the world through.
    for (auto* g : RaycastAll(screen))
        if (g->BlocksWorld()) return true;
    return false;
}

bool EventSystem::PressStartedOnUI() { return gesture.onUI; }

Node* EventSystem::PressedNode() { return gesture.active ? gesture.pressed.Get() : nullptr; }

Node* EventSystem::DraggedNode() {
    if (!gesture.active || !gesture.dragging) return nullptr;
    Node* drag = gesture.dragTarget.Get();
    return drag ? drag : gesture.pressed.Get();
}

// Looks upward from the hit for a control that receives pointers. With none, the hit's own node
// gets the press, so a plain graphic's behaviours can still handle it.
Node* EventSystem::PressTargetFor(Graphic* hit) {
    if (!hit) return nullptr;
    for (Node* n = hit->GetNode(); n; n = n->Parent())
        for (const auto& component : n->Components())
            if (auto* ui = dynamic_cast<UIBehaviour*>(component.get());
                ui && !ui->IsDestroying() && ui->Enabled() && ui->ReceivesPointer())
                return n;
    return hit->GetNode();
}

void EventSystem::Install() {
    PointerRouting::uiBlocksPointer = [](glm::vec2 screen) { return EventSystem::BlocksWorld(screen); };
    if (installed) return;
    installed = true;
    // After Input's own FrameStart work, so this frame's pointer edges are readable.
    static const Subscription frameHook = Engine::AddHook(
        EnginePhase::FrameStart, [] { EventSystem::ProcessFromInput(); }, 10);
    // Registered once, behind the installed flag. The reset forgets the gesture and turns routing
    // back on, but leaves dragThreshold as it was set.
    Engine::AddResetHook([] {
        Reset();
        enabled = true;
    });
}

void EventSystem::Reset() { gesture = Gesture{}; }

}  // namespace engine
