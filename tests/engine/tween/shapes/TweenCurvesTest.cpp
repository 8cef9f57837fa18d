#include <gtest/gtest.h>

#include <algorithm>
#include <glm/geometric.hpp>

#include "engine/tween/shapes/TweenCurves.h"

using namespace engine;

TEST(TweenCurvesTest, PunchSwingsAndSettles) {
    const glm::vec3 s(1, 0, 0);
    EXPECT_EQ(TweenCurves::Punch(0, s, 5, 1), glm::vec3(0));
    EXPECT_EQ(TweenCurves::Punch(1, s, 5, 1), glm::vec3(0));
    float high = 0, low = 0, lowStiff = 0;
    for (int i = 1; i < 1000; ++i) {
        float t = i / 1000.0f;
        high = std::max(high, TweenCurves::Punch(t, s, 5, 1).x);
        low = std::min(low, TweenCurves::Punch(t, s, 5, 1).x);
        lowStiff = std::min(lowStiff, TweenCurves::Punch(t, s, 5, 0).x);
    }
    EXPECT_GT(high, 0.7f);      // the first swing goes most of the way
    EXPECT_LT(low, -0.3f);      // elastic: it swings past the start
    EXPECT_EQ(lowStiff, 0.0f);  // elasticity 0: never past the start
    EXPECT_EQ(TweenCurves::Punch(0.5f, s, 0, 1), TweenCurves::Punch(0.5f, s, 1, 1));  // a vibrato of 0 still punches
}

TEST(TweenCurvesTest, ShakeStaysInsideItsStrengthAndRepeatsForASeed) {
    const glm::vec3 s(2, 1, 0);
    EXPECT_EQ(TweenCurves::Shake(0, s, 10, 90, true, 1), glm::vec3(0));
    EXPECT_EQ(TweenCurves::Shake(1, s, 10, 90, true, 1), glm::vec3(0));
    for (int i = 1; i < 100; ++i) {
        glm::vec3 v = TweenCurves::Shake(i / 100.0f, s, 10, 90, false, 42);
        EXPECT_LE(std::abs(v.x), 2.0f + 1e-5f);
        EXPECT_LE(std::abs(v.y), 1.0f + 1e-5f);
        EXPECT_EQ(v.z, 0.0f);
        EXPECT_EQ(v, TweenCurves::Shake(i / 100.0f, s, 10, 90, false, 42));
    }
    EXPECT_NE(TweenCurves::Shake(0.35f, s, 10, 90, false, 1), TweenCurves::Shake(0.35f, s, 10, 90, false, 2));
    // Fading out: the late turning points are smaller than the early ones.
    float early = glm::length(TweenCurves::Shake(1.0f / 11, s, 10, 90, true, 3));
    float late = glm::length(TweenCurves::Shake(10.0f / 11, s, 10, 90, true, 3));
    EXPECT_LT(late, early);
}

TEST(TweenCurvesTest, JumpHopsPeakAtThePower) {
    EXPECT_FLOAT_EQ(TweenCurves::JumpHeight(0.5f, 2, 1), 2.0f);
    EXPECT_FLOAT_EQ(TweenCurves::JumpHeight(0.25f, 2, 2), 2.0f);
    EXPECT_FLOAT_EQ(TweenCurves::JumpHeight(0.5f, 2, 2), 0.0f);  // landed between the hops
    EXPECT_FLOAT_EQ(TweenCurves::JumpHeight(1.0f, 2, 3), 0.0f);
    EXPECT_FLOAT_EQ(TweenCurves::JumpHeight(0.5f, 2, 0), 2.0f);  // zero hops counts as one
}
