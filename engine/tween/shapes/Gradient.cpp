/*
 * Evaluates a colour gradient by sampling two independent key lists, one for RGB and one for
 * alpha, at the same clamped time and joining the results. Construction passes the keys through
 * SetKeys, which leaves neither list empty and puts both in time order. Sample relies on that
 * order, because it stops at the first key at or after t.
 */
#include "engine/tween/shapes/Gradient.h"

#include <algorithm>
#include <glm/vec3.hpp>

#include "engine/core/common/Log.h"

namespace engine {

namespace {

// Interpolates a sorted key list; `value` reads a key's payload.
template <class Key, class V, class Read>
V Sample(const std::vector<Key>& keys, float t, GradientMode mode, V fallback, Read value) {
    if (keys.empty()) return fallback;
    if (t <= keys.front().time) return value(keys.front());
    for (size_t i = 1; i < keys.size(); ++i) {
        const Key& b = keys[i];
        if (t > b.time) continue;
        if (mode == GradientMode::Fixed) return value(b);
        // Earlier keys were passed, so a.time < t <= b.time. With keys at 0.2 and 0.6, t = 0.3
        // gives f = 0.25. Two keys at one time make a hard step: that exact time reads the first,
        // later times blend on from the second.
        const Key& a = keys[i - 1];
        float span = b.time - a.time;
        float f = span > 0 ? (t - a.time) / span : 1.0f;
        return value(a) + (value(b) - value(a)) * f;
    }
    return value(keys.back());
}

}  // namespace

Gradient::Gradient() : Gradient({{Colors::White, 0}, {Colors::White, 1}}, {{1, 0}, {1, 1}}) {}

Gradient::Gradient(std::vector<GradientColorKey> colorKeys, std::vector<GradientAlphaKey> alphaKeys, GradientMode mode)
    : mode(mode) {
    SetKeys(std::move(colorKeys), std::move(alphaKeys));
}

Gradient Gradient::Between(Color from, Color to) { return Gradient({{from, 0}, {to, 1}}, {{from.a, 0}, {to.a, 1}}); }

void Gradient::SetKeys(std::vector<GradientColorKey> newColorKeys, std::vector<GradientAlphaKey> newAlphaKeys) {
    if (newColorKeys.empty()) {
        Log::Warning("Gradient without colour keys; using white");
        newColorKeys = {{Colors::White, 0}};
    }
    if (newAlphaKeys.empty()) newAlphaKeys = {{1, 0}};
    // Stable, so keys sharing a time keep the caller's order, which decides the two sides of a
    // hard step.
    std::stable_sort(newColorKeys.begin(), newColorKeys.end(), [](auto& a, auto& b) { return a.time < b.time; });
    std::stable_sort(newAlphaKeys.begin(), newAlphaKeys.end(), [](auto& a, auto& b) { return a.time < b.time; });
    colorKeys = std::move(newColorKeys);
    alphaKeys = std::move(newAlphaKeys);
}

Color Gradient::Evaluate(float t) const {
    t = std::clamp(t, 0.0f, 1.0f);
    glm::vec3 rgb =
        Sample(colorKeys, t, mode, glm::vec3(1), [](const GradientColorKey& k) { return glm::vec3(k.color); });
    float a = Sample(alphaKeys, t, mode, 1.0f, [](const GradientAlphaKey& k) { return k.alpha; });
    return Color(rgb, a);
}

}  // namespace engine
