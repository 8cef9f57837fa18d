#include <gtest/gtest.h>

#include "engine/tween/shapes/Gradient.h"

using namespace engine;

TEST(GradientTest, BlendsAndHoldsKeysGivenInAnyOrder) {
    // Keys out of order, as a hand-written file may have them.
    Gradient g({{Color(0, 0, 1, 1), 1.0f}, {Color(1, 0, 0, 1), 0.25f}}, {{0.0f, 1.0f}, {1.0f, 0.0f}});
    EXPECT_EQ(g.Evaluate(0.0f), Color(1, 0, 0, 1));  // before the first key: the first key
    EXPECT_EQ(g.Evaluate(0.625f), Color(0.5f, 0, 0.5f, 0.375f));
    EXPECT_EQ(g.Evaluate(2.0f), Color(0, 0, 1, 0));  // clamped

    g.SetMode(GradientMode::Fixed);
    EXPECT_EQ(g.Evaluate(0.5f), Color(0, 0, 1, 0));   // between keys, the later key's value
    EXPECT_EQ(g.Evaluate(0.25f), Color(1, 0, 0, 0));  // exactly on the red key; alpha steps to its next key
}

TEST(GradientTest, DefaultAndDegenerateGradients) {
    EXPECT_EQ(Gradient().Evaluate(0.3f), Colors::White);
    EXPECT_EQ(Gradient::Between(Colors::Black, Colors::Clear).Evaluate(0.5f), Color(0, 0, 0, 0.5f));
    Gradient oneKey({{Color(0.2f, 0.4f, 0.6f, 1), 0.5f}}, {});
    EXPECT_EQ(oneKey.Evaluate(0.9f), Color(0.2f, 0.4f, 0.6f, 1));
    Gradient sameTime({{Colors::Black, 0.5f}, {Colors::White, 0.5f}}, {{1, 0}});
    EXPECT_EQ(sameTime.Evaluate(0.5f), Colors::Black);
    EXPECT_EQ(sameTime.Evaluate(0.51f), Colors::White);
}
