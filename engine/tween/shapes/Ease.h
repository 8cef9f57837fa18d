#pragma once
// The standard eases as pure functions of normalised time t (0 at the start, 1 at the end), and their
// names as a configuration file writes them ("OutBack", "InOutSine", ...). Back and Elastic overshoot
// outside 0..1 in between; every ease maps 0 to 0 and 1 to 1.
#include <optional>
#include <string_view>

namespace engine {

// clang-format off
enum class Ease {
    Linear,
    InSine, OutSine, InOutSine,
    InQuad, OutQuad, InOutQuad,
    InCubic, OutCubic, InOutCubic,
    InQuart, OutQuart, InOutQuart,
    InQuint, OutQuint, InOutQuint,
    InExpo, OutExpo, InOutExpo,
    InCirc, OutCirc, InOutCirc,
    InBack, OutBack, InOutBack,
    InElastic, OutElastic, InOutElastic,
    InBounce, OutBounce, InOutBounce,
};
// clang-format on

class Easing final {
public:
    static constexpr float DefaultOvershoot = 1.70158f;  // Back: how far past the ends it swings
    static constexpr float DefaultAmplitude = 1.0f;      // Elastic: height of the swings (values below 1 count as 1)
    static constexpr float DefaultPeriod = 0.0f;         // Elastic: 0 picks the usual 0.3 (0.45 for InOut)

    // Evaluation
    static float Evaluate(Ease ease, float t);  // t is clamped to 0..1
    // Back reads the first parameter as its overshoot; Elastic reads amplitude and period.
    static float Evaluate(Ease ease, float t, float overshootOrAmplitude, float period);

    // Names
    static std::optional<Ease> FromName(std::string_view name);    // exact name first, then ignoring case
    static Ease FromNameOr(std::string_view name, Ease fallback);  // unknown name: a warning line and the fallback
    static std::string_view Name(Ease ease);
    static constexpr int Count = static_cast<int>(Ease::InOutBounce) + 1;
};

}  // namespace engine
