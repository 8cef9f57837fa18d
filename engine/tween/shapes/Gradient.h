#pragma once
// A colour gradient over 0..1: colour keys for RGB and alpha keys for A, each sorted by time.
// Before the first key the first key's value holds, after the last key the last one's.
#include <vector>

#include "engine/core/common/Color.h"

namespace engine {

struct GradientColorKey {
    Color color;  // only r, g, b are read
    float time;   // 0..1
};

struct GradientAlphaKey {
    float alpha;
    float time;  // 0..1
};

enum class GradientMode {
    Blend,  // linear between neighbouring keys
    Fixed,  // steps: between two keys, the later key's value
};

class Gradient final {
public:
    Gradient();  // white, opaque
    Gradient(std::vector<GradientColorKey> colorKeys, std::vector<GradientAlphaKey> alphaKeys,
             GradientMode mode = GradientMode::Blend);
    static Gradient Between(Color from, Color to);  // two keys each, at 0 and 1

    // Queries
    Color Evaluate(float t) const;  // t is clamped to 0..1
    const std::vector<GradientColorKey>& ColorKeys() const { return colorKeys; }
    const std::vector<GradientAlphaKey>& AlphaKeys() const { return alphaKeys; }
    GradientMode Mode() const { return mode; }

    // Changes
    void SetKeys(std::vector<GradientColorKey> colorKeys, std::vector<GradientAlphaKey> alphaKeys);  // sorts them
    void SetMode(GradientMode value) { mode = value; }

private:
    std::vector<GradientColorKey> colorKeys;
    std::vector<GradientAlphaKey> alphaKeys;
    GradientMode mode = GradientMode::Blend;
};

}  // namespace engine
