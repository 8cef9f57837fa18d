/*
 * Injects pointer events into the engine's Input and works out the screen points they aim at. The
 * camera-based lookups answer (0, 0) when there is no main camera, which a caller cannot tell from
 * a real point there.
 */
#include "content/moves/Finger.h"

#include "engine/core/Node.h"
#include "engine/physics/Collider.h"
#include "engine/platform/Input.h"
#include "engine/platform/Screen.h"
#include "engine/render/cameras/Camera.h"
#include "engine/ui/RectTransform.h"

using engine::Input;

namespace moves {

void Press(glm::vec2 at) {
    Input::InjectPointerMove(at);
    Input::InjectPointerDown(at);
}

void MoveTo(glm::vec2 at) { Input::InjectPointerMove(at); }

void Release() { Input::InjectPointerUp(Input::PointerPosition()); }

void ReleaseAt(glm::vec2 at) { Input::InjectPointerUp(at); }

glm::vec2 ScreenOf(const engine::Node& node) {
    engine::Camera* camera = engine::Camera::Main();
    if (!camera) return {0, 0};
    glm::vec3 world = node.Position();
    // A collider can sit off its node's origin, so its bounds' centre is preferred as the point to
    // project.
    if (auto* collider = node.GetComponent<engine::Collider>()) world = collider->WorldBounds().center;
    glm::vec3 s = camera->WorldToScreenPoint(world);
    return {s.x, s.y};
}

glm::vec2 PositionOnScreen(const engine::Node& node) {
    engine::Camera* camera = engine::Camera::Main();
    if (!camera) return {0, 0};
    glm::vec3 s = camera->WorldToScreenPoint(node.Position());
    return {s.x, s.y};
}

glm::vec2 TouchPointOf(const engine::Node& node) {
    if (auto* rect = node.GetComponent<engine::RectTransform>()) {
        auto r = rect->ScreenRect();
        // A rectangle at x 100 with width 40 gives 120. This path needs no camera, unlike the
        // fallback below.
        return {r.x + r.width / 2, r.y + r.height / 2};
    }
    return PositionOnScreen(node);
}

glm::vec2 DesignCentre() { return {engine::Camera::ScreenWidth / 2.0f, engine::Camera::ScreenHeight / 2.0f}; }

glm::vec2 ScreenCentre() { return {engine::Screen::Width() / 2.0f, engine::Screen::Height() / 2.0f}; }

}  // namespace moves
