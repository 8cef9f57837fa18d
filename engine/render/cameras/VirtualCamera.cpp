/*
 * Keeps the enabled shots in one shared list, from which Live picks the winner, and works out
 * where each shot puts the camera. State computes that without changing anything; LateUpdate
 * writes the result onto the shot's own node, and an unset target leaves the node's own position
 * or rotation in force.
 */
#include "engine/render/cameras/VirtualCamera.h"

#include <algorithm>
#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>

namespace engine {

namespace {

std::vector<VirtualCamera*>& EnabledList() {
    static std::vector<VirtualCamera*> list;
    return list;
}

uint64_t nextEnable = 1;

glm::quat LookRotation(glm::vec3 dir, glm::quat fallback) {
    // Normalizing a zero direction would give NaN, so a target on top of the camera keeps the
    // current rotation.
    if (glm::length(dir) < 1e-6f) return fallback;
    dir = glm::normalize(dir);
    glm::vec3 up{0, 1, 0};
    if (std::abs(glm::dot(dir, up)) > 0.9999f) up = {0, 0, 1};  // looking straight up or down
    return glm::quatLookAtLH(dir, up);
}

}  // namespace

VirtualCamera* VirtualCamera::Live() {
    VirtualCamera* best = nullptr;
    for (VirtualCamera* v : EnabledList())
        if (!best || v->priority > best->priority ||
            (v->priority == best->priority && v->enableSequence > best->enableSequence))
            best = v;
    return best;
}

std::vector<VirtualCamera*> VirtualCamera::AllEnabled() { return EnabledList(); }

void VirtualCamera::SetLookAtGroup(const std::vector<Node*>& members) {
    group.clear();
    for (Node* n : members)
        if (n) group.emplace_back(n);
}

void VirtualCamera::ForceCameraPosition(glm::vec3 position, glm::quat rotation) {
    GetNode()->SetPosition(position);
    GetNode()->SetRotation(rotation);
    // A target at x 2 and a position at x 5 give an offset of 3, which State adds back.
    if (Node* f = follow.Get()) followOffset = position - f->Position();  // stays put until the target moves
}

// The centre is that of the bounding box, not the mean: members at x 0, 1 and 10 give 5. With no
// member left, centre is untouched.
bool VirtualCamera::GroupCentre(glm::vec3& centre) const {
    bool any = false;
    glm::vec3 lo{0}, hi{0};
    for (const auto& h : group) {
        const Node* n = h.Get();
        if (!n) continue;  // a destroyed member leaves the group
        glm::vec3 p = n->Position();
        lo = any ? glm::min(lo, p) : p;
        hi = any ? glm::max(hi, p) : p;
        any = true;
    }
    if (any) centre = (lo + hi) * 0.5f;
    return any;
}

CameraState VirtualCamera::State() const {
    const Node* n = GetNode();
    CameraState s;
    s.position = follow ? follow->Position() + followOffset : n->Position();
    s.rotation = n->Rotation();
    glm::vec3 target;
    // A group with a living member wins over the single look-at target.
    if (GroupCentre(target))
        s.rotation = LookRotation(target - s.position, s.rotation);
    else if (lookAt)
        s.rotation = LookRotation(lookAt->Position() - s.position, s.rotation);
    s.orthographicSize = orthographicSize;
    s.fieldOfView = fieldOfView;
    s.hasLens = hasLens;
    return s;
}

void VirtualCamera::OnEnable() {
    // Enabling again takes a new number, so the shot wins ties once more.
    enableSequence = nextEnable++;
    EnabledList().push_back(this);
}

void VirtualCamera::OnDisable() { std::erase(EnabledList(), this); }

void VirtualCamera::LateUpdate() {
    if (!follow && !lookAt && group.empty()) return;
    CameraState s = State();
    GetNode()->SetPosition(s.position);
    GetNode()->SetRotation(s.rotation);
}

}  // namespace engine
