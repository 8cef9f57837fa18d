/*
 * Converts between world, viewport and screen coordinates and keeps the list of enabled cameras
 * that Main and AllCameras read. Conversions go through camera-local space, where the half height
 * of the view separates the two projections: constant when orthographic, growing with depth in
 * perspective.
 */
#include "engine/render/cameras/Camera.h"

#include <algorithm>
#include <cmath>
#include <glm/trigonometric.hpp>

#include "engine/core/Node.h"
#include "engine/render/frame/Renderer.h"

namespace engine {

namespace {

std::vector<Camera*>& EnabledCameras() {
    static std::vector<Camera*> list;
    return list;
}

uint64_t nextCreation = 1;

}  // namespace

// Without a tagged camera the earliest enabled one wins; null means none is enabled.
Camera* Camera::Main() {
    Camera* first = nullptr;
    for (Camera* c : EnabledCameras()) {
        if (c->GetNode()->CompareTag("MainCamera")) return c;
        if (!first) first = c;
    }
    return first;
}

std::vector<Camera*> Camera::AllCameras() {
    // Sorts a copy, because Main depends on the enable order of the original list.
    std::vector<Camera*> out = EnabledCameras();
    std::stable_sort(out.begin(), out.end(), [](const Camera* a, const Camera* b) {
        return a->depth != b->depth ? a->depth < b->depth : a->creationIndex < b->creationIndex;
    });
    return out;
}

void Camera::OnAttached() { creationIndex = nextCreation++; }

void Camera::OnEnable() {
    Renderer::Install();
    EnabledCameras().push_back(this);
}

void Camera::OnDisable() { std::erase(EnabledCameras(), this); }

glm::ivec2 Camera::PixelSize() const {
    if (targetTexture) return {targetTexture->Width(), targetTexture->Height()};
    return {Screen::Width(), Screen::Height()};
}

float Camera::Aspect() const {
    glm::ivec2 size = PixelSize();
    return static_cast<float>(size.x) / static_cast<float>(std::max(size.y, 1));
}

glm::vec3 Camera::WorldToCameraLocal(glm::vec3 world) const {
    const Node* n = GetNode();
    return glm::inverse(n->Rotation()) * (world - n->Position());
}

glm::vec3 Camera::WorldToViewport(glm::vec3 world) const {
    glm::vec3 local = WorldToCameraLocal(world);
    // At 60 degrees and depth 10 the half height is 10 * tan(30) = 5.77. Depths at or behind the
    // camera are raised to a tiny positive value to avoid dividing by zero or mirroring the point;
    // the returned z stays unclamped, so callers can still tell it is behind.
    float halfH =
        orthographic ? orthographicSize : std::max(local.z, 1e-6f) * std::tan(glm::radians(fieldOfView) * 0.5f);
    float halfW = halfH * Aspect();
    // With orthographic size 5, a local y of 2.5 becomes 0.75.
    return {local.x / halfW * 0.5f + 0.5f, local.y / halfH * 0.5f + 0.5f, local.z};
}

glm::vec3 Camera::WorldToScreenPoint(glm::vec3 world) const {
    glm::vec3 v = WorldToViewport(world);
    glm::ivec2 size = PixelSize();
    return {v.x * size.x, v.y * size.y, v.z};
}

glm::vec3 Camera::ScreenToWorldPoint(glm::vec3 p) const {
    glm::ivec2 size = PixelSize();
    float depth = p.z;
    float halfH = orthographic ? orthographicSize : depth * std::tan(glm::radians(fieldOfView) * 0.5f);
    float halfW = halfH * Aspect();
    // Reverses WorldToViewport: pixel 540 of 1080 maps to 0, the middle of the view. In
    // perspective, depth 0 yields the camera's own position for every pixel.
    glm::vec3 local{(p.x / size.x * 2 - 1) * halfW, (p.y / size.y * 2 - 1) * halfH, depth};
    const Node* n = GetNode();
    return n->Position() + n->Rotation() * local;
}

Ray Camera::ScreenPointToRay(glm::vec2 screenPx) const {
    const Node* n = GetNode();
    if (orthographic) {
        // Parallel rays starting on the near plane.
        glm::vec3 origin = ScreenToWorldPoint({screenPx, nearClip});
        return {origin, glm::normalize(n->Rotation() * glm::vec3(0, 0, 1))};
    }
    glm::vec3 onNear = ScreenToWorldPoint({screenPx, nearClip});
    // Perspective rays fan out from the camera position but start on the near plane, so distances
    // along them count from there.
    return {onNear, glm::normalize(onNear - n->Position())};
}

}  // namespace engine
