/*
 * Computes punch, shake and jump offsets from the arguments alone, with no stored state, so any t
 * can be evaluated in any order and repeats exactly. Shake hashes its seed into turning points and
 * blends linearly between them, while Punch and JumpHeight are closed formulas. Counts below 1 are
 * treated as 1.
 */
#include "engine/tween/shapes/TweenCurves.h"

#include <algorithm>
#include <cmath>
#include <glm/geometric.hpp>

namespace engine {

namespace {

constexpr float Pi = 3.14159265358979f;

uint64_t Mix(uint64_t x) {  // splitmix64: cheap, well spread, deterministic
    x += 0x9E3779B97F4A7C15ull;
    x = (x ^ (x >> 30)) * 0xBF58476D1CE4E5B9ull;
    x = (x ^ (x >> 27)) * 0x94D049BB133111EBull;
    return x ^ (x >> 31);
}

float Unit(uint64_t seed, uint64_t k, uint64_t channel) {  // -1..1
    uint64_t r = Mix(seed ^ Mix(k * 4 + channel));
    return static_cast<float>((r >> 11) * (1.0 / 9007199254740992.0)) * 2.0f - 1.0f;
}

// The direction of the k-th shake point: roughly opposite the previous one, strayed by up to `randomness`.
glm::vec3 Direction(uint64_t seed, int k, float randomness) {
    glm::vec3 dir(Unit(seed, 0, 0), Unit(seed, 0, 1), Unit(seed, 0, 2));
    if (glm::length(dir) < 1e-4f) dir = {1, 0, 0};
    dir = glm::normalize(dir);
    // Half the angle goes into the sine: 0 gives 0 (straight back), 60 gives 0.5 and 180 gives 1.
    float stray = std::sin(std::clamp(randomness, 0.0f, 180.0f) * Pi / 360.0f);  // 0..1
    // Each direction builds on the previous one, so the chain is replayed from point 0 on every
    // call.
    for (int i = 1; i <= k; ++i) {
        glm::vec3 jitter(Unit(seed, i, 0), Unit(seed, i, 1), Unit(seed, i, 2));
        glm::vec3 next = -dir + jitter * (2.0f * stray);
        if (glm::length(next) < 1e-4f) next = -dir;
        dir = glm::normalize(next);
    }
    return dir;
}

}  // namespace

glm::vec3 TweenCurves::Punch(float t, glm::vec3 strength, int vibrato, float elasticity) {
    if (t <= 0 || t >= 1) return glm::vec3(0);
    int swings = std::max(1, vibrato);
    // Swings count half waves: with 3, the wave is positive until t = 1/3, negative until 2/3,
    // then positive again.
    float wave = std::sin(Pi * swings * t);
    if (wave < 0) wave *= std::clamp(elasticity, 0.0f, 1.0f);
    return strength * (wave * (1 - t));
}

glm::vec3 TweenCurves::Shake(float t, glm::vec3 strength, int vibrato, float randomness, bool fadeOut, uint64_t seed) {
    if (t <= 0 || t >= 1) return glm::vec3(0);
    // Points 1..n are the shake's turning points; point 0 and point n+1 are the rest position.
    const int n = std::max(1, vibrato);
    auto point = [&](int i) -> glm::vec3 {
        if (i <= 0 || i > n) return glm::vec3(0);
        float amp = fadeOut ? 1.0f - static_cast<float>(i - 1) / n : 1.0f;
        return Direction(seed, i, randomness) * strength * amp;
    };
    float x = t * (n + 1);
    // With n = 4 and t = 0.5, x is 2.5: halfway from point 2 to point 3. The min holds k at n
    // should x round up to n + 1 near the end.
    int k = std::min(static_cast<int>(x), n);
    float f = x - k;
    glm::vec3 a = point(k), b = point(k + 1);
    return a + (b - a) * f;
}

float TweenCurves::JumpHeight(float t, float power, int jumps) {
    if (t <= 0 || t >= 1) return 0;
    int n = std::max(1, jumps);
    float x = t * n;
    float f = x - std::floor(x);
    // The parabola 4f(1 - f) is 0 at both ends of a hop and 1 in its middle; with 2 jumps the
    // first peak is at t = 0.25.
    return power * 4 * f * (1 - f);
}

}  // namespace engine
