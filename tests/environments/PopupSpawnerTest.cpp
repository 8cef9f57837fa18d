// The bubble chain's timing with empty texts (each bubble: 0.3 s to grow, 0.6 s pause, 0.2 s to shrink):
// bubbles open in turn and stay, a CloseBefore bubble clears the stage first, all close 1 s after the
// last, and a played spawner only closes again and calls back.
#include <gtest/gtest.h>

#include <map>

#include "levelflow/helpers/PopupController.h"
#include "levelflow/helpers/PopupSpawner.h"
#include "tests/environments/EnvironmentTestScene.h"

using engine::Node;

namespace {

class PopupSpawnerTest : public EnvironmentTest {
protected:
    PopupSpawner* Make(std::vector<EnvironmentKit::Bubble> lines) {
        PopupSpawner* spawner = nullptr;
        Build([&](TestEnvironment&, Node* root) { spawner = EnvironmentKit::AddBubbles(root, "Talk", lines); });
        for (auto& popup : spawner->_popups) popup->_message.clear();
        return spawner;
    }
    // Advances until `done`, noting when each bubble was first seen open and last seen closing.
    void Watch(PopupSpawner& spawner, const std::function<bool()>& done) {
        double start = Now();
        h.AdvanceUntil(
            [&] {
                for (size_t i = 0; i < spawner._popups.size(); ++i) {
                    Node* node = spawner._popups[i]->GetNode();
                    if (node->ActiveSelf() && !opened.contains(i)) opened[i] = Now() - start;
                    if (node->ActiveSelf()) lastOpen[i] = Now() - start;
                }
                return done();
            },
            10);
        finished = Now() - start;
    }
    std::map<size_t, double> opened, lastOpen;
    double finished = 0;
};

TEST_F(PopupSpawnerTest, BubblesOpenInTurnAndAllCloseOneSecondAfterTheLast) {
    auto* spawner = Make({{"a"}, {"b"}, {"c"}});
    bool called = false;
    spawner->SpawnPopups([&] { called = true; }, false, true);
    Watch(*spawner, [&] { return called; });
    ASSERT_TRUE(called);
    EXPECT_NEAR(opened[0], 0, 3 * Frame);  // no delay: the next update
    EXPECT_NEAR(opened[1], 0.9, 4 * Frame);
    EXPECT_NEAR(opened[2], 1.8, 6 * Frame);
    EXPECT_NEAR(finished, 1.8 + 0.9 + 1 + 0.2, 8 * Frame);
    for (size_t i = 0; i < 3; ++i) EXPECT_NEAR(lastOpen[i], finished, 2 * Frame) << i;  // they shrink together
}

TEST_F(PopupSpawnerTest, ACloseBeforeBubbleOpensWhenTheFirstOpenOneHasShrunk) {
    auto* spawner = Make({{"a"}, {"b"}, {"c", true}});
    bool called = false;
    spawner->SpawnPopups([&] { called = true; }, false, true);
    Watch(*spawner, [&] { return called; });
    ASSERT_TRUE(called);
    EXPECT_NEAR(lastOpen[0], 1.8 + 0.2, 6 * Frame);
    EXPECT_NEAR(lastOpen[1], 1.8 + 0.2, 6 * Frame);
    EXPECT_NEAR(opened[2], 2.0, 6 * Frame);
    EXPECT_NEAR(finished, 2.0 + 0.9 + 1 + 0.2, 8 * Frame);  // closing bubble 0 again still calls back
    EXPECT_EQ(spawner->OpenedCount(), 3);
}

TEST_F(PopupSpawnerTest, APlayedSpawnerShowsNothingAndCallsBackAfterItsClose) {
    auto* spawner = Make({{"a"}, {"b", true}});
    bool first = false;
    spawner->SpawnPopups([&] { first = true; }, true, true);
    h.Advance(0.45);
    EXPECT_FALSE(spawner->_popups[0]->GetNode()->ActiveSelf());  // hasDelay: 0.5 s
    ASSERT_TRUE(h.AdvanceUntil([&] { return first; }, 10));
    ASSERT_FALSE(spawner->_popups[0]->GetNode()->ActiveSelf());  // bubble 0 closed early, by the second

    bool second = false;
    opened.clear();
    spawner->SpawnPopups([&] { second = true; }, false, true);
    Watch(*spawner, [&] { return second; });
    EXPECT_TRUE(second);
    EXPECT_TRUE(opened.empty());
    EXPECT_NEAR(finished, 1 + 0.2, 4 * Frame);
}

}  // namespace
