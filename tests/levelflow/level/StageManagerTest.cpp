// The progress bar: one mark per stage change, in order, none past the last.
#include <gtest/gtest.h>

#include "engine/core/Node.h"
#include "engine/ui/graphics/Image.h"
#include "levelflow/level/LevelManager.h"
#include "levelflow/level/StageManager.h"
#include "tests/support/GameHarness.h"

namespace {

TEST(StageManager, OneMarkPerStageChangeUntilAllShow) {
    GameHarness harness;
    harness.LoadScene("Main");
    StageManager* bar = StageManager::Instance();
    ASSERT_NE(bar, nullptr);
    ASSERT_EQ(bar->_completedImages.size(), 4u);  // the main scene's bar
    // Adds ActiveSelf as 0 or 1 for each mark, so the result is the number of marks switched on.
    auto shown = [&] {
        int n = 0;
        for (auto& m : bar->_completedImages) n += m->GetNode()->ActiveSelf();
        return n;
    };
    // Five changes meet four marks: the fifth finds nothing left to show, so both counts stay at
    // 4.
    for (int change = 1; change <= 5; ++change) LevelManager::OnStageChanged.Raise();
    harness.Advance(1);
    EXPECT_EQ(shown(), 4);
    EXPECT_EQ(bar->ActiveStageMark(), 4);
    EXPECT_FLOAT_EQ(bar->_completedImages[3]->GetNode()->LocalScale().x, 1);

    // Starting over with two stages takes the active mark from 4 back to 0 and the first mark's
    // scale back to 0.
    bar->ActivateStages(2);
    EXPECT_EQ(bar->ActiveStageMark(), 0);
    EXPECT_FLOAT_EQ(bar->_completedImages[0]->GetNode()->LocalScale().x, 0);
}

}  // namespace
