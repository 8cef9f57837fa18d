/*
 * Checks the small helpers for number texts, ranges, angles and the showing and hiding of nodes.
 * The number and range checks are plain input and output pairs. The animated ones compare the
 * state straight after the call, then move the clock past the tween and compare again.
 */
#include "levelflow/helpers/BraloExtensions.h"
#include "tests/framework/FrameworkTestScene.h"

using namespace engine;

namespace {

using BraloExtensionsTest = FrameworkTest;

TEST_F(BraloExtensionsTest, NumbersAreFormattedByTheirSize) {
    // Numbers below 10,000 are written out with a comma; larger ones are shortened to at most four
    // digits. So 12345 becomes 12.345 and then "12.35k", and 123456789 becomes "123.5M". Trailing
    // zeros are dropped, as in "10k".
    std::vector<std::pair<int, std::string>> cases = {{250, "250"},       {9999, "9,999"},       {10000, "10k"},
                                                      {12345, "12.35k"},  {250000, "250k"},      {1000000, "1M"},
                                                      {1250000, "1.25M"}, {123456789, "123.5M"}, {-1234, "-1,234"}};
    for (const auto& [value, text] : cases) EXPECT_EQ(BraloExtensions::FormatNumber(value), text) << value;
}

TEST_F(BraloExtensionsTest, RangesAndAngles) {
    EXPECT_FLOAT_EQ(BraloExtensions::Map(15, 0, 10, 100, 200), 200);  // clamped to the end of the output
    EXPECT_FLOAT_EQ(BraloExtensions::Map(-3, 0, 10, 100, 200), 100);
    EXPECT_FLOAT_EQ(BraloExtensions::Map(5, 0, 10, 100, 200), 150);
    EXPECT_FLOAT_EQ(BraloExtensions::Map(5, 3, 3, 1, 2), 1);  // an empty input range does not divide by zero
    EXPECT_FLOAT_EQ(BraloExtensions::ClampAngle0360(0, 1), 0);
    // Angles run anticlockwise from straight up, (0, 1). Pointing right is -90 degrees, which in
    // the 0 to 360 range is 270.
    EXPECT_FLOAT_EQ(BraloExtensions::ClampAngle0360(1, 0), 270);
    EXPECT_FLOAT_EQ(BraloExtensions::ClampAngle(270), -90);
    // The upper end counts as inside the range.
    EXPECT_TRUE(BraloExtensions::IsBetween(3, 2.5f, 3.0f));
    // An empty list has nothing to pick from and gives the type's default value.
    EXPECT_EQ(BraloExtensions::Random(std::vector<int>{}), 0);
}

TEST_F(BraloExtensionsTest, ShowAndHide) {
    BuildManagers();
    Node* node = Node::Create("Badge");
    node->SetActive(false);
    BraloExtensions::ScaleUp(node);  // from 0 even though it was at full scale
    // The node is active and at scale 0 as soon as the call returns, so it is never drawn at full
    // size first.
    EXPECT_TRUE(node->ActiveSelf());
    EXPECT_EQ(node->LocalScale(), glm::vec3(0));
    Engine::Advance(0.4);
    EXPECT_FLOAT_EQ(node->LocalScale().x, 1);

    node->SetActive(false);
    int called = 0;
    BraloExtensions::ScaleDown(node, [&] { ++called; });  // already hidden: the callback still runs
    Engine::Advance(0.3);
    EXPECT_EQ(called, 1);
    EXPECT_FALSE(node->ActiveSelf());

    auto* sprite = Node::Create("Sprite")->AddComponent<SpriteRenderer>();
    sprite->SetAlpha(0.3f);
    BraloExtensions::FadeOut(sprite);
    EXPECT_FLOAT_EQ(sprite->GetAlpha(), 1);  // jumps to 1 first
    Engine::Advance(0.3);
    EXPECT_FLOAT_EQ(sprite->GetAlpha(), 0);
    // Unlike ScaleDown, fading out leaves the node active; a caller that wants it off must do that
    // itself.
    EXPECT_TRUE(sprite->GetNode()->ActiveSelf());
}

}  // namespace
