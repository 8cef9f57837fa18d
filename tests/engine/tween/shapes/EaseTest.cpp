/*
 * Pins the ease curves to known values and checks their names. Two tables hold the expected
 * numbers, one for the middle of the curves and one for the quarters of the InOut forms, and the
 * table tests loop over them. The remaining tests cover time outside 0 to 1, the overshoot
 * parameter and the lookup of names read from text. Easing is called through static functions, so
 * no engine or fixture is needed, only the shared log in the last test.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "engine/core/common/Log.h"
#include "engine/tween/shapes/Ease.h"

using namespace engine;

namespace {

// The name is used three ways: as the trace label, as the expected result of Name and as the input
// of FromName. In and Out forms mirror each other, so their midpoints add up to 1: InQuad 0.25 and
// OutQuad 0.75.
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

// Every InOut form meets 0.5 at the middle whatever its halves do, so the quarters pin their shapes: the
// In form at double speed and half height, then the Out form mirrored (values from the closed forms).
struct QuarterCase {
    Ease ease;
    const char* name;
    float quarter;       // at t = 0.25
    float threeQuarter;  // at t = 0.75
};
// For InOutQuad the quarter is half of InQuad's midpoint, 0.25 / 2 = 0.125, and the three-quarter
// value is 1 - 0.125. InOutBack and InOutElastic cannot be derived from the first table this way,
// because they use constants of their own.
const QuarterCase InOutQuarters[] = {
    {Ease::InOutSine, "InOutSine", 0.1464466f, 0.8535534f},
    {Ease::InOutQuad, "InOutQuad", 0.125f, 0.875f},
    {Ease::InOutCubic, "InOutCubic", 0.0625f, 0.9375f},
    {Ease::InOutQuart, "InOutQuart", 0.03125f, 0.96875f},
    {Ease::InOutQuint, "InOutQuint", 0.015625f, 0.984375f},
    {Ease::InOutExpo, "InOutExpo", 0.015625f, 0.984375f},
    {Ease::InOutCirc, "InOutCirc", 0.0669873f, 0.9330127f},
    {Ease::InOutBack, "InOutBack", -0.0996818f, 1.0996818f},       // overshoot 1.70158 x 1.525
    {Ease::InOutElastic, "InOutElastic", 0.0119694f, 0.9880306f},  // period 0.45
    {Ease::InOutBounce, "InOutBounce", 0.1171875f, 0.8828125f},
};

}  // namespace

TEST(EaseTest, InOutEasesHaveTheirShapeAtTheQuarters) {
    for (const auto& c : InOutQuarters) {
        SCOPED_TRACE(c.name);
        EXPECT_NEAR(Easing::Evaluate(c.ease, 0.25f), c.quarter, 1e-5f);
        EXPECT_NEAR(Easing::Evaluate(c.ease, 0.75f), c.threeQuarter, 1e-5f);
    }
}

TEST(EaseTest, EveryEaseHasItsEndsMidpointNameAndNoJumps) {
    // A new ease without a row in Cases stops the test here, so none can go unchecked.
    ASSERT_EQ(std::size(Cases), static_cast<size_t>(Easing::Count));
    for (const auto& c : Cases) {
        SCOPED_TRACE(c.name);
        EXPECT_FLOAT_EQ(Easing::Evaluate(c.ease, 0.0f), 0.0f);
        EXPECT_FLOAT_EQ(Easing::Evaluate(c.ease, 1.0f), 1.0f);
        EXPECT_NEAR(Easing::Evaluate(c.ease, 0.5f), c.mid, 1e-5f);
        // The InOut forms are stitched from two halves: they must meet in the middle, and no ease jumps anywhere.
        for (int i = 1; i < 1000; ++i) {
            // OutCirc is the tight case for the bound: it rises by about 0.045 in its first
            // thousandth. The assertion stops at the first jump and so avoids a flood of messages.
            float t = i / 1000.0f;
            float step = std::abs(Easing::Evaluate(c.ease, t) - Easing::Evaluate(c.ease, t - 0.001f));
            ASSERT_LT(step, 0.05f) << "at t=" << t;
        }
        // The name has to survive the round trip, from ease to text and back.
        EXPECT_EQ(Easing::Name(c.ease), c.name);
        EXPECT_EQ(Easing::FromName(c.name), c.ease);
    }
}

TEST(EaseTest, OutOfRangeTimeIsClamped) {
    EXPECT_EQ(Easing::Evaluate(Ease::OutBack, -0.5f), 0.0f);
    EXPECT_EQ(Easing::Evaluate(Ease::InElastic, 1.5f), 1.0f);
    // NaN fails every ordered comparison, so it can slip through a plain range check; here it must
    // count as the start.
    EXPECT_EQ(Easing::Evaluate(Ease::InOutSine, std::nanf("")), 0.0f);
}

TEST(EaseTest, BackOvershootParameterChangesTheSwing) {
    // At the middle OutBack is 0.875 + overshoot / 8: 0.9375 for 0.5, about 1.0877 for the default
    // and 1.25 for 3. The end stays at 1 whatever the overshoot.
    float gentle = Easing::Evaluate(Ease::OutBack, 0.5f, 0.5f, 0);
    float strong = Easing::Evaluate(Ease::OutBack, 0.5f, 3.0f, 0);
    EXPECT_LT(gentle, Easing::Evaluate(Ease::OutBack, 0.5f));
    EXPECT_GT(strong, Easing::Evaluate(Ease::OutBack, 0.5f));
    EXPECT_FLOAT_EQ(Easing::Evaluate(Ease::OutBack, 1.0f, 3.0f, 0), 1.0f);
}

TEST(EaseTest, NamesFromConfigurationFiles) {
    EXPECT_EQ(Easing::FromName("outback"), Ease::OutBack);  // hand-edited files get the case wrong
    EXPECT_EQ(Easing::FromName("INOUTSINE"), Ease::InOutSine);
    EXPECT_EQ(Easing::FromName("Wobble"), std::nullopt);
    EXPECT_EQ(Easing::FromName(""), std::nullopt);

    // There is no fixture here to quiet the log, so the test turns the echo off and back on
    // itself. Clearing first makes sure that the message found comes from FromNameOr and not from
    // the lookups above.
    Log::SetEcho(false);
    Log::Clear();
    EXPECT_EQ(Easing::FromNameOr("Wobble", Ease::OutQuad), Ease::OutQuad);
    EXPECT_TRUE(Log::Contains("Unknown ease 'Wobble'"));
    Log::SetEcho(true);
}
