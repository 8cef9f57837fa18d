#pragma once
// Engine internal: the effect tweens (punch, shake, jump, path) over a 3D value read and written through
// a getter and a setter. Each captures its start when it first plays and applies start + shape(t).
#include <cstdint>
#include <functional>
#include <glm/vec3.hpp>
#include <vector>

#include "engine/tween/internal/TweenCore.h"
#include "engine/tween/shapes/TweenPath.h"

namespace engine {

class CurveTween final : public TweenCore {
public:
    using Getter = std::function<glm::vec3()>;
    using Setter = std::function<void(glm::vec3)>;

    enum class Kind { Punch, Shake, Jump, Path };

    struct Shape {
        Kind kind = Kind::Punch;
        glm::vec3 strength{0};          // punch and shake; for a jump, its end point (or change when relative)
        int vibrato = 10;               // punch and shake; for a jump, the number of hops
        float elasticity = 1;           // punch
        float randomness = 90;          // shake
        bool fadeOut = true;            // shake
        float jumpPower = 1;            // jump
        std::vector<glm::vec3> points;  // path, after the start
        PathType pathType = PathType::Linear;
    };

    CurveTween(Getter getter, Setter setter, Shape shape, double seconds);

    void Setup() override;
    void Apply(float eased, int loopIndex, bool callbacks) override;

private:
    Getter getter;
    Setter setter;
    Shape shape;
    glm::vec3 start{0};
    glm::vec3 jumpEnd{0};
    TweenPath path;
    uint64_t seed;
};

}  // namespace engine
