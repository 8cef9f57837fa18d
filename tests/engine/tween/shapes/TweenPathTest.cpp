/*
 * Checks how TweenPath turns a progress value into a point: on straight legs progress counts
 * distance walked, curves go through the points they are given, and paths without points or
 * without length still return a point.
 */
#include <gtest/gtest.h>

#include <glm/geometric.hpp>

#include "engine/tween/shapes/TweenPath.h"

using namespace engine;

TEST(TweenPathTest, LinearPathsAreWalkedAtConstantSpeed) {
    TweenPath path({{0, 0, 0}, {1, 0, 0}, {1, 3, 0}}, PathType::Linear);  // a short leg, then a long one
    EXPECT_FLOAT_EQ(path.Length(), 4.0f);
    // The legs are 1 and 3 long, so a quarter of the total 4 ends the first leg, and half of it, 2
    // units, is 1 unit up the second.
    EXPECT_EQ(path.Evaluate(0.25f), glm::vec3(1, 0, 0));
    EXPECT_EQ(path.Evaluate(0.5f), glm::vec3(1, 1, 0));
    EXPECT_EQ(path.Evaluate(1.0f), glm::vec3(1, 3, 0));
    EXPECT_EQ(path.Evaluate(-1.0f), glm::vec3(0));
}

TEST(TweenPathTest, CurvedPathsPassThroughEveryPoint) {
    std::vector<glm::vec3> points{{0, 0, 0}, {1, 1, 0}, {2, 0, 0}, {3, 1, 0}};
    TweenPath path(points, PathType::CatmullRom);
    for (const auto& p : points) {
        float nearest = 1e9f;
        for (int i = 0; i <= 1000; ++i) nearest = std::min(nearest, glm::length(path.Evaluate(i / 1000.0f) - p));
        EXPECT_LT(nearest, 0.01f);
    }
    EXPECT_GT(path.Length(), TweenPath(points, PathType::Linear).Length() * 0.95f);
    EXPECT_EQ(path.Evaluate(1.0f), points.back());
}

TEST(TweenPathTest, DegeneratePaths) {
    EXPECT_EQ(TweenPath().Evaluate(0.5f), glm::vec3(0));
    TweenPath still({{2, 2, 2}, {2, 2, 2}}, PathType::CatmullRom);
    EXPECT_EQ(still.Evaluate(0.5f), glm::vec3(2));
}
