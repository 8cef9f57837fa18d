/*
 * Maps t to eased progress and converts between eases and their names. Evaluate pins both ends to
 * exactly 0 and 1, so the formulas see only a t strictly between them, though Back and Elastic
 * results may leave that range on the way. The power, bounce and elastic families each build their
 * forms by mirroring one basic curve. Names is indexed by the enum's value in both directions, so
 * its order must match Ease.
 */
#include "engine/tween/shapes/Ease.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cmath>
#include <string>

#include "engine/core/common/Log.h"

namespace engine {

namespace {

constexpr float Pi = 3.14159265358979f;

// clang-format off
constexpr std::array<std::string_view, Easing::Count> Names = {
    "Linear",
    "InSine", "OutSine", "InOutSine",
    "InQuad", "OutQuad", "InOutQuad",
    "InCubic", "OutCubic", "InOutCubic",
    "InQuart", "OutQuart", "InOutQuart",
    "InQuint", "OutQuint", "InOutQuint",
    "InExpo", "OutExpo", "InOutExpo",
    "InCirc", "OutCirc", "InOutCirc",
    "InBack", "OutBack", "InOutBack",
    "InElastic", "OutElastic", "InOutElastic",
    "InBounce", "OutBounce", "InOutBounce",
};
// clang-format on

float OutBounce(float t) {
    // Four parabolas of equal steepness joined at height 1. Because d squared equals n, the first
    // one reaches exactly 1 at t = 1 / d.
    constexpr float n = 7.5625f, d = 2.75f;
    if (t < 1 / d) return n * t * t;
    if (t < 2 / d) {
        // Centres the arc on its low point of 0.75: t = 0.5 gives 0.015625 + 0.75 = 0.765625. The
        // two later arcs dip less, to 0.9375 and 0.984375.
        t -= 1.5f / d;
        return n * t * t + 0.75f;
    }
    if (t < 2.5f / d) {
        t -= 2.25f / d;
        return n * t * t + 0.9375f;
    }
    t -= 2.625f / d;
    return n * t * t + 0.984375f;
}

// The elastic swing of the In form; Out and InOut mirror it.
float InElastic(float t, float amplitude, float period) {
    if (t <= 0) return 0;
    if (t >= 1) return 1;
    float s;
    // asin is undefined above 1, so an amplitude below 1 is raised to 1; a quarter period is what
    // the other branch gives for exactly 1.
    if (amplitude < 1) {
        amplitude = 1;
        s = period / 4;
    } else {
        // This phase shift makes the swing arrive at exactly 1 when t is 1, whatever the
        // amplitude.
        s = period / (2 * Pi) * std::asin(1 / amplitude);
    }
    float u = t - 1;
    return -(amplitude * std::pow(2.0f, 10 * u) * std::sin((u - s) * (2 * Pi) / period));
}

float Pow(float t, int n) {
    float r = 1;
    for (int i = 0; i < n; ++i) r *= t;
    return r;
}

float InPower(float t, int n) { return Pow(t, n); }
float OutPower(float t, int n) { return 1 - Pow(1 - t, n); }
// The factor Pow(2, n - 1) makes the halves meet at 0.5. For n = 2, t = 0.25 gives 2 * 0.0625 =
// 0.125 and t = 0.75 gives 1 - 0.25 / 2 = 0.875.
float InOutPower(float t, int n) { return t < 0.5f ? Pow(2, n - 1) * Pow(t, n) : 1 - Pow(-2 * t + 2, n) / 2; }

}  // namespace

float Easing::Evaluate(Ease ease, float t) {
    // One parameter serves as the amplitude for Elastic and the overshoot for Back, so the default
    // depends on the ease; the other curves ignore it.
    bool elastic = ease == Ease::InElastic || ease == Ease::OutElastic || ease == Ease::InOutElastic;
    return Evaluate(ease, t, elastic ? DefaultAmplitude : DefaultOvershoot, DefaultPeriod);
}

float Easing::Evaluate(Ease ease, float t, float overshootOrAmplitude, float period) {
    if (!(t > 0)) return 0;  // also NaN
    if (t >= 1) return 1;
    const float s = overshootOrAmplitude;
    switch (ease) {
        case Ease::Linear:
            return t;
        case Ease::InSine:
            return 1 - std::cos(t * Pi / 2);
        case Ease::OutSine:
            return std::sin(t * Pi / 2);
        case Ease::InOutSine:
            return -(std::cos(Pi * t) - 1) / 2;
        case Ease::InQuad:
            return InPower(t, 2);
        case Ease::OutQuad:
            return OutPower(t, 2);
        case Ease::InOutQuad:
            return InOutPower(t, 2);
        case Ease::InCubic:
            return InPower(t, 3);
        case Ease::OutCubic:
            return OutPower(t, 3);
        case Ease::InOutCubic:
            return InOutPower(t, 3);
        case Ease::InQuart:
            return InPower(t, 4);
        case Ease::OutQuart:
            return OutPower(t, 4);
        case Ease::InOutQuart:
            return InOutPower(t, 4);
        case Ease::InQuint:
            return InPower(t, 5);
        case Ease::OutQuint:
            return OutPower(t, 5);
        case Ease::InOutQuint:
            return InOutPower(t, 5);
        case Ease::InExpo:
            // Just above t = 0 this is about 0.001, not 0; the early return supplies the exact
            // start.
            return std::pow(2.0f, 10 * t - 10);
        case Ease::OutExpo:
            return 1 - std::pow(2.0f, -10 * t);
        case Ease::InOutExpo:
            return t < 0.5f ? std::pow(2.0f, 20 * t - 10) / 2 : (2 - std::pow(2.0f, -20 * t + 10)) / 2;
        case Ease::InCirc:
            return 1 - std::sqrt(1 - t * t);
        case Ease::OutCirc:
            return std::sqrt(1 - (t - 1) * (t - 1));
        case Ease::InOutCirc:
            return t < 0.5f ? (1 - std::sqrt(1 - 4 * t * t)) / 2 : (std::sqrt(1 - (-2 * t + 2) * (-2 * t + 2)) + 1) / 2;
        case Ease::InBack:
            // The squared term pulls the curve below 0 first: s = 2 at t = 0.5 gives 0.375 - 0.5 =
            // -0.125. With s = 0 it is a plain cubic.
            return (s + 1) * t * t * t - s * t * t;
        case Ease::OutBack: {
            // Counting back from the end mirrors InBack, so it overshoots instead: s = 2 at t =
            // 0.5 gives 1.125.
            float u = t - 1;
            return 1 + (s + 1) * u * u * u + s * u * u;
        }
        case Ease::InOutBack: {
            float s2 = s * 1.525f;
            // The halves meet at 0.5 for any s2, since the s2 terms cancel there.
            return t < 0.5f ? (4 * t * t * ((s2 + 1) * 2 * t - s2)) / 2
                            : ((2 * t - 2) * (2 * t - 2) * ((s2 + 1) * (t * 2 - 2) + s2) + 2) / 2;
        }
        case Ease::InElastic:
            // InElastic divides by the period, so zero or less is replaced by a default, 0.3 here
            // and 0.45 for InOutElastic.
            return InElastic(t, s, period > 0 ? period : 0.3f);
        case Ease::OutElastic:
            return 1 - InElastic(1 - t, s, period > 0 ? period : 0.3f);
        case Ease::InOutElastic: {
            float p = period > 0 ? period : 0.45f;
            return t < 0.5f ? InElastic(2 * t, s, p) / 2 : 0.5f + (1 - InElastic(2 - 2 * t, s, p)) / 2;
        }
        case Ease::InBounce:
            // OutBounce is the basic form here: t = 0.5 gives 1 - 0.765625 = 0.234375.
            return 1 - OutBounce(1 - t);
        case Ease::OutBounce:
            return OutBounce(t);
        case Ease::InOutBounce:
            return t < 0.5f ? (1 - OutBounce(1 - 2 * t)) / 2 : (1 + OutBounce(2 * t - 1)) / 2;
    }
    // A value outside the enum acts as Linear, which is also what Name reports for it.
    return t;
}

std::optional<Ease> Easing::FromName(std::string_view name) {
    for (int i = 0; i < Count; ++i)
        if (Names[i] == name) return static_cast<Ease>(i);
    // Reached only when no exact match exists, so correctly spelled names cost no string copies.
    // Both sides are lowered, so outquad finds OutQuad.
    auto lower = [](std::string_view s) {
        std::string out(s);
        // The unsigned char parameter matters: tolower is undefined for negative values, which a
        // plain char can hold.
        std::transform(out.begin(), out.end(), out.begin(), [](unsigned char c) { return std::tolower(c); });
        return out;
    };
    const std::string wanted = lower(name);
    for (int i = 0; i < Count; ++i)
        if (lower(Names[i]) == wanted) return static_cast<Ease>(i);
    return std::nullopt;
}

Ease Easing::FromNameOr(std::string_view name, Ease fallback) {
    if (auto ease = FromName(name)) return *ease;
    // A misspelt name is logged and replaced, so callers get a usable ease; use FromName to detect
    // the failure.
    Log::Warning("Unknown ease '" + std::string(name) + "'; using " + std::string(Name(fallback)));
    return fallback;
}

std::string_view Easing::Name(Ease ease) {
    int i = static_cast<int>(ease);
    return (i >= 0 && i < Count) ? Names[i] : std::string_view("Linear");
}

}  // namespace engine
