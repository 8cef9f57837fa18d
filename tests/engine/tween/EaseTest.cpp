/*
 * Checks the easing curves and the lookup of an ease by its name. A table with one row for each
 * ease drives the main test, which looks at the ends, the midpoint, the smoothness and the name in
 * both directions. The other tests cover times outside 0 to 1, the overshoot parameter, and names
 * that are misspelt or in the wrong case.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "engine/core/Log.h"
#include "engine/tween/Ease.h"

using namespace engine;

namespace {

struct EaseCase {
    Ease ease;
    const char* name;
    float mid;  // the value at t = 0.5
};

// Midpoints worked out by hand from the closed forms of the standard eases.
const EaseCase Cases[] = {
    {Ease::Linear, "Linear", 0.5f},
    {Ease::InSine, "InSine", 0.2928932f},
    {Ease::OutSine, "OutSine", 0.7071068f},
    {Ease::InOutSine, "InOutSine", 0.5f},
    {Ease::InQuad, "InQuad", 0.25f},
    {Ease::OutQuad, "OutQuad", 0.75f},
    {Ease::InOutQuad, "InOutQuad", 0.5f},
    {Ease::InCubic, "InCubic", 0.125f},
    {Ease::OutCubic, "OutCubic", 0.875f},
    {Ease::InOutCubic, "InOutCubic", 0.5f},
    {Ease::InQuart, "InQuart", 0.0625f},
    {Ease::OutQuart, "OutQuart", 0.9375f},
    {Ease::InOutQuart, "InOutQuart", 0.5f},
    {Ease::InQuint, "InQuint", 0.03125f},
    {Ease::OutQuint, "OutQuint", 0.96875f},
    {Ease::InOutQuint, "InOutQuint", 0.5f},
    {Ease::InExpo, "InExpo", 0.03125f},
    {Ease::OutExpo, "OutExpo", 0.96875f},
    {Ease::InOutExpo, "InOutExpo", 0.5f},
    {Ease::InCirc, "InCirc", 0.1339746f},
    {Ease::OutCirc, "OutCirc", 0.8660254f},
    {Ease::InOutCirc, "InOutCirc", 0.5f},
    {Ease::InBack, "InBack", -0.0876975f},
    {Ease::OutBack, "OutBack", 1.0876975f},
    {Ease::InOutBack, "InOutBack", 0.5f},
    {Ease::InElastic, "InElastic", -0.015625f},
    {Ease::OutElastic, "OutElastic", 1.015625f},
    {Ease::InOutElastic, "InOutElastic", 0.5f},
    {Ease::InBounce, "InBounce", 0.234375f},
    {Ease::OutBounce, "OutBounce", 0.765625f},
    {Ease::InOutBounce, "InOutBounce", 0.5f},
};

}  // namespace

TEST(EaseTest, EveryEaseHasItsEndsMidpointNameAndNoJumps) {
    // Ties the table to the enum: an ease added without a row here fails at this line instead of
    // going untested.
    ASSERT_EQ(std::size(Cases), static_cast<size_t>(Easing::Count));
    for (const auto& c : Cases) {
        SCOPED_TRACE(c.name);
        EXPECT_FLOAT_EQ(Easing::Evaluate(c.ease, 0.0f), 0.0f);
        EXPECT_FLOAT_EQ(Easing::Evaluate(c.ease, 1.0f), 1.0f);
        // InQuad gives 0.5 * 0.5 = 0.25 and OutQuad mirrors it with 1 - 0.25 = 0.75. The same
        // holds for the other In and Out pairs, so their two midpoints add up to 1.
        EXPECT_NEAR(Easing::Evaluate(c.ease, 0.5f), c.mid, 1e-5f);
        // The InOut forms are stitched from two halves: they must meet in the middle, and no ease jumps anywhere.
        for (int i = 1; i < 1000; ++i) {
            float t = i / 1000.0f;
            // The bound sits just above the steepest honest step. OutCirc climbs from 0 to sqrt(1
            // - 0.999 * 0.999), about 0.0447, in its first thousandth, so a much tighter limit
            // would reject a correct curve.
            float step = std::abs(Easing::Evaluate(c.ease, t) - Easing::Evaluate(c.ease, t - 0.001f));
            ASSERT_LT(step, 0.05f) << "at t=" << t;
        }
        EXPECT_EQ(Easing::Name(c.ease), c.name);
        EXPECT_EQ(Easing::FromName(c.name), c.ease);
    }
}

TEST(EaseTest, OutOfRangeTimeIsClamped) {
    EXPECT_EQ(Easing::Evaluate(Ease::OutBack, -0.5f), 0.0f);
    EXPECT_EQ(Easing::Evaluate(Ease::InElastic, 1.5f), 1.0f);
    // Comparisons with NaN are false, so a plain clamp could let it through; the result has to be
    // the start value.
    EXPECT_EQ(Easing::Evaluate(Ease::InOutSine, std::nanf("")), 0.0f);
}

TEST(EaseTest, BackOvershootParameterChangesTheSwing) {
    // In the standard form OutBack at 0.5 is 0.875 + 0.125 * overshoot. An overshoot of 0.5 gives
    // 0.9375 and 3.0 gives 1.25, on either side of the 1.0876975 in the table.
    float gentle = Easing::Evaluate(Ease::OutBack, 0.5f, 0.5f, 0);
    float strong = Easing::Evaluate(Ease::OutBack, 0.5f, 3.0f, 0);
    EXPECT_LT(gentle, Easing::Evaluate(Ease::OutBack, 0.5f));
    EXPECT_GT(strong, Easing::Evaluate(Ease::OutBack, 0.5f));
    // However strong the swing is, the curve must still land on 1.
    EXPECT_FLOAT_EQ(Easing::Evaluate(Ease::OutBack, 1.0f, 3.0f, 0), 1.0f);
}

TEST(EaseTest, NamesFromConfigurationFiles) {
    EXPECT_EQ(Easing::FromName("outback"), Ease::OutBack);  // hand-edited files get the case wrong
    EXPECT_EQ(Easing::FromName("INOUTSINE"), Ease::InOutSine);
    EXPECT_EQ(Easing::FromName("Wobble"), std::nullopt);
    EXPECT_EQ(Easing::FromName(""), std::nullopt);

    // These tests have no fixture, so the echo is switched off by hand around the provoked warning
    // and back on at the end for the tests that follow.
    Log::SetEcho(false);
    Log::Clear();
    EXPECT_EQ(Easing::FromNameOr("Wobble", Ease::OutQuad), Ease::OutQuad);
    EXPECT_TRUE(Log::Contains("Unknown ease 'Wobble'"));
    Log::SetEcho(true);
}
