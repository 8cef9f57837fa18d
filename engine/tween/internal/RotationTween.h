#pragma once
// Engine internal: a rotation of a node, world or local. The Fast mode turns the shortest way between
// the start and end orientations; FastBeyond360, relative turns and Incremental loops interpolate the
// Euler angles as numbers, so a 360 degree turn spins once.
#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

#include "engine/core/Node.h"
#include "engine/tween/internal/TweenCore.h"

namespace engine {

class RotationTween final : public TweenCore {
public:
    RotationTween(Node* node, glm::vec3 endDegrees, double seconds, RotateMode mode, bool local);

    void Setup() override;
    void Apply(float eased, int loopIndex, bool callbacks) override;
    bool SetStartValue(const glm::vec4& value, int components) override;
    bool MakeFrom() override;

private:
    glm::vec3 ReadEuler() const;
    glm::quat Read() const;
    void Write(const glm::quat& q) const;
    bool UsesEuler() const {
        return mode == RotateMode::FastBeyond360 || relative || loopType == LoopType::Incremental;
    }

    Handle<Node> node;
    glm::vec3 given;  // end angles, or the turn when relative
    RotateMode mode;
    bool local;
    bool startFixed = false;
    glm::vec3 startEuler{0};
    glm::vec3 changeEuler{0};
    glm::quat startQ{1, 0, 0, 0};
    glm::quat endQ{1, 0, 0, 0};
};

}  // namespace engine
