/*
 * Turns a node in local or world space, keeping the start both as Euler angles and as a quaternion
 * so Apply can either add up angles or slerp. Setup reads the start on the first play unless
 * SetStartValue or MakeFrom fixed it earlier; those two also write it to the node at once. When
 * the node is gone, reads give zero angles or no rotation and writes are skipped.
 */
#include "engine/tween/internal/RotationTween.h"

namespace engine {

namespace {
glm::quat FromEuler(glm::vec3 degrees) { return glm::quat(glm::radians(degrees)); }
}  // namespace

RotationTween::RotationTween(Node* n, glm::vec3 endDegrees, double seconds, RotateMode mode, bool local)
    : node(n), given(endDegrees), mode(mode), local(local) {
    duration = seconds;
    SetTarget(n);
}

glm::vec3 RotationTween::ReadEuler() const {
    if (!node) return glm::vec3(0);
    return local ? node->LocalEulerAngles() : node->EulerAngles();
}

glm::quat RotationTween::Read() const {
    if (!node) return glm::quat(1, 0, 0, 0);
    return local ? node->LocalRotation() : node->Rotation();
}

void RotationTween::Write(const glm::quat& q) const {
    if (Node* n = node.Get()) {
        if (local)
            n->SetLocalRotation(q);
        else
            n->SetRotation(q);
    }
}

void RotationTween::Setup() {
    if (!startFixed) {
        startEuler = ReadEuler();
        startQ = Read();
    }
    glm::vec3 endEuler = relative ? startEuler + given : given;
    changeEuler = endEuler - startEuler;
    endQ = FromEuler(endEuler);
}

void RotationTween::Apply(float eased, int loopIndex, bool) {
    if (UsesEuler()) {
        float k = loopType == LoopType::Incremental ? static_cast<float>(loopIndex) : 0.0f;
        // A change of 90 from 0, in Incremental loop 2 at eased 0.5, gives 90 * 2.5 = 225 degrees.
        Write(FromEuler(startEuler + changeEuler * (k + eased)));
    } else {
        Write(glm::slerp(startQ, endQ, eased));  // glm takes the short way round
    }
}

bool RotationTween::SetStartValue(const glm::vec4& value, int components) {
    startEuler = components == 1 ? glm::vec3(value.x) : glm::vec3(value);
    startQ = FromEuler(startEuler);
    startFixed = true;
    Write(startQ);
    return true;
}

bool RotationTween::MakeFrom() {
    glm::vec3 current = ReadEuler();
    startEuler = relative ? current + given : given;
    startQ = FromEuler(startEuler);
    given = current;
    // The end is now an absolute angle, so Setup must not add it to the start: current 10 with a
    // relative 30 turns from 40 back to 10.
    relative = false;
    startFixed = true;
    Write(startQ);
    return true;
}

}  // namespace engine
