/*
 * Turns each pointer sample into enter, exit, down, drag, up and click calls on the node of the
 * collider under the pointer. Process compares the fresh hit with the hovered and pressed handles
 * in a static state, then sends hover changes first, a down or drag next and the release last. The
 * handles are updated before the callbacks they cause, since a callback may destroy or disable
 * what it is told about.
 */
#include "engine/physics/WorldPointer.h"

#include "engine/core/Engine.h"
#include "engine/core/Node.h"
#include "engine/core/common/PointerEventData.h"
#include "engine/core/common/PointerRouting.h"
#include "engine/physics/BehaviourCalls.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/platform/Input.h"
#include "engine/render/cameras/Camera.h"

namespace engine {

namespace {

struct State {
    WorldPointer::RaySource raySource;
    Handle<Collider> pressed;
    Handle<Node> pressedNode;  // outlives a switched-off collider, so the node still hears drag and release
    Handle<Collider> hovered;
    glm::vec2 pressPosition{0};
    glm::vec2 lastPosition{0};
    glm::vec3 lastWorldPoint{0};
    bool installed = false;
};

State& S() {
    static State s;
    return s;
}

struct Hit {
    Handle<Collider> collider;
    glm::vec3 point{0};
};

Hit HitUnder(glm::vec2 screen) {
    // A position blocked by the UI gives an empty hit, so it also ends a hover, just like pointing
    // at nothing.
    if (PointerRouting::UiBlocks(screen)) return {};
    std::optional<Ray> ray;
    // A ray source that is set replaces the camera entirely: when it returns no ray, the main
    // camera is not tried.
    if (S().raySource) {
        ray = S().raySource(screen);
    } else if (Camera* cam = Camera::Main()) {
        ray = cam->ScreenPointToRay(screen);
    }
    if (!ray) return {};
    RaycastHit hit;
    if (!Physics::Raycast(*ray, hit, Physics::Infinity, WorldPointer::layerMask)) return {};
    return {hit.collider, hit.point};
}

PointerEventData MakeData(glm::vec2 position, glm::vec2 delta, glm::vec3 worldPoint) {
    PointerEventData data;
    data.position = position;
    data.pressPosition = S().pressPosition;
    data.delta = delta;
    data.worldPoint = worldPoint;
    return data;
}

template <class Fn>
void Tell(const Handle<Collider>& target, Fn&& fn) {
    // A null target is skipped, so Process can pass the empty side of a hover change or a collider
    // destroyed since.
    if (Collider* c = target.Get()) detail::CallBehaviours(c->GetNode(), fn);
}

}  // namespace

void WorldPointer::SetRaySource(RaySource source) { S().raySource = std::move(source); }

void WorldPointer::Process(const Sample& sample) {
    auto& s = S();
    glm::vec2 delta = sample.position - s.lastPosition;
    Hit hit = sample.present ? HitUnder(sample.position) : Hit{};
    // Kept when nothing is hit, so exits, drags and releases away from a collider still report the
    // last point that was.
    if (hit.collider) s.lastWorldPoint = hit.point;
    bool pressing = static_cast<bool>(s.pressedNode);  // a press whose node was destroyed has ended

    // Enter and exit: while a press is held only the pressed collider can be hovered.
    Handle<Collider> hoverTarget = hit.collider;
    // Dragging off the pressed collider therefore sends exit and coming back sends enter, while
    // other colliders stay silent.
    if (pressing && hoverTarget != s.pressed) hoverTarget.Reset();
    if (hoverTarget != s.hovered) {
        Handle<Collider> left = s.hovered;
        s.hovered = hoverTarget;
        auto data = MakeData(sample.position, delta, s.lastWorldPoint);
        Tell(left, [&](Behaviour& b) { b.OnPointerExit(data); });
        Tell(hoverTarget, [&](Behaviour& b) { b.OnPointerEnter(data); });
    }

    if (sample.down) {
        // Must be set before MakeData, which copies it from the state into the event.
        s.pressPosition = sample.position;
        s.pressed = hit.collider;
        // A press over nothing stores null, so moving onto a collider with the pointer still down
        // sends no drag, up or click.
        s.pressedNode = hit.collider ? hit.collider->GetNode() : nullptr;
        pressing = static_cast<bool>(s.pressedNode);
        auto data = MakeData(sample.position, glm::vec2(0), hit.point);
        detail::CallBehaviours(s.pressedNode.Get(), [&](Behaviour& b) { b.OnPointerDown(data); });
    } else if (pressing && (sample.held || (sample.up && delta != glm::vec2(0)))) {
        auto data = MakeData(sample.position, delta, s.lastWorldPoint);
        detail::CallBehaviours(s.pressedNode.Get(), [&](Behaviour& b) { b.OnPointerDrag(data); });
    }

    // The pressed node hears the release even if its collider was switched off meanwhile; a click needs the
    // release over that same collider, still live.
    if ((sample.up || !sample.held) && s.pressedNode) {
        // Copied and cleared first, so PressedNode already reads null inside OnPointerUp and
        // OnPointerClick. A sample with both down and up set passes through the press above and
        // this block, so a tap within one frame gets down, up and click.
        Handle<Collider> releasedCollider = s.pressed;
        Handle<Node> released = s.pressedNode;
        s.pressed.Reset();
        s.pressedNode.Reset();
        auto data = MakeData(sample.position, delta, s.lastWorldPoint);
        detail::CallBehaviours(released.Get(), [&](Behaviour& b) { b.OnPointerUp(data); });
        // Testing releasedCollider itself keeps a release over nothing from counting as a click
        // once the pressed collider is gone. A press that ends without an up in the sample gets
        // OnPointerUp but no click.
        if (sample.up && releasedCollider && hit.collider == releasedCollider)
            detail::CallBehaviours(released.Get(), [&](Behaviour& b) { b.OnPointerClick(data); });
    }
    s.lastPosition = sample.position;
}

void WorldPointer::ProcessFromInput() {
    Sample sample;
    sample.position = Input::PointerPosition();
    sample.down = Input::GetPointerDown();
    sample.up = Input::GetPointerUp();
    sample.held = Input::GetPointer();
    Process(sample);
}

Node* WorldPointer::PressedNode() { return S().pressedNode.Get(); }

Node* WorldPointer::HoveredNode() {
    Collider* c = S().hovered.Get();
    return c ? c->GetNode() : nullptr;
}

void WorldPointer::Install() {
    auto& s = S();
    if (s.installed) return;
    s.installed = true;
    // After Input applies the frame's events (it runs first in FrameStart).
    static const Subscription frameHook = Engine::AddHook(
        EnginePhase::FrameStart, [] { ProcessFromInput(); }, 100);
}

// Forgets the press and the hover without sending up or exit. The ray source and the frame hook
// stay.
void WorldPointer::Reset() {
    auto& s = S();
    s.pressed.Reset();
    s.pressedNode.Reset();
    s.hovered.Reset();
    s.pressPosition = s.lastPosition = glm::vec2(0);
    s.lastWorldPoint = glm::vec3(0);
}

}  // namespace engine
