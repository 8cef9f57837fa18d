#pragma once
// The shapes of the effect tweens, as pure functions of normalised time t (0..1).
// Each returns an offset from the value the tween started at; every shape is zero at t = 0 and t = 1.
#include <cstdint>
#include <glm/vec3.hpp>

namespace engine {

class TweenCurves final {
public:
    // A push towards `strength` that swings back and forth `vibrato` times and dies out.
    // elasticity 0..1: how far the swings go past the start on the other side (0: never, 1: as far).
    static glm::vec3 Punch(float t, glm::vec3 strength, int vibrato, float elasticity);

    // A random jitter within `strength` per axis, changing direction `vibrato` times over the tween.
    // randomness 0..180 degrees: how far each new direction strays from straight back; the same seed
    // gives the same shake. fadeOut: the jitter shrinks to nothing by the end.
    static glm::vec3 Shake(float t, glm::vec3 strength, int vibrato, float randomness, bool fadeOut, uint64_t seed);

    // Height above the straight line of a jump made of `jumps` equal hops, each peaking at `power`.
    static float JumpHeight(float t, float power, int jumps);
};

}  // namespace engine
