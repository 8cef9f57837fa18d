// The sad home played through the harness: a short downward drag does nothing and the same press
// dragged further pulls the paper, once; the first visit completes its stage under the transition, and
// after the dressing the closing bubbles come 5 s after its button, then the second place's button
// ends the level.
#include <gtest/gtest.h>

#include "engine/anim/Animator.h"
#include "engine/core/Node.h"
#include "engine/core/runtime/Time.h"
#include "environments/sadhome/EnvironmentHome2.h"
#include "framework/config/GameConfig.h"
#include "levelflow/helpers/PopupSpawner.h"
#include "levelflow/level/LevelManager.h"
#include "tests/environments/EpisodePlay.h"

namespace {

double Now() { return engine::Time::time; }

TEST(SadHome, TheSwipePullsThePaperOnceAndTheSecondVisitEndsTheLevel) {
    EpisodePlay p;
    ASSERT_TRUE(p.Start(eEnvironments::HomeDepression));
    int secondAt = 0;
    double secondTime = -1;
    auto sub = LevelManager::OnEnvironmentStageSecond.Subscribe([&] {
        ++secondAt;
        secondTime = Now();
    });
    ASSERT_TRUE(p.PlayToEpisode());
    auto* home = p.As<EnvironmentHome2>();
    ASSERT_NE(home, nullptr);
    auto* level = LevelManager::Instance();
    ASSERT_TRUE(p.h.AdvanceUntil([&] { return home->IsWaitingForSwipe(); }, 20));

    const float required = TulvoSDK::GameConfig::Instance()->Game.DollSelectionStage.RequiredSwipeToPull;
    const glm::vec2 from{540, 1200};
    p.h.Press(from);
    p.h.MoveTo(from - glm::vec2(0, required * 0.5f));
    p.h.Frames(3);
    EXPECT_FALSE(home->_isPulled) << "too short";
    p.h.MoveTo(from - glm::vec2(0, required * 1.5f));
    p.h.Frames(3);
    EXPECT_TRUE(home->_isPulled) << "the same press, further";
    p.h.Release(from - glm::vec2(0, required * 1.5f));
    EXPECT_TRUE(home->_hand->GetNode()->ActiveSelf());

    ASSERT_TRUE(p.h.AdvanceUntil([&] { return level->ActiveStage == eStages::Dressing; }, 10))
        << "the pull completes the first visit";
    EXPECT_EQ(level->HomeStageIndex(), 1);
    p.h.Drag(from, from - glm::vec2(0, required * 2));  // a second swipe changes nothing
    EXPECT_EQ(level->HomeStageIndex(), 1);

    for (int i = 0; i < 100 && secondAt == 0; ++i) {
        if (!level->IsInputLocked && !level->IsHandBusy) p.h.Key(engine::KeyCode::T);
        p.h.Advance(0.2);
    }
    ASSERT_EQ(secondAt, 1) << "the dressing's button brings the second visit";
    PopupSpawner* closing = home->_afterDressingPopups.Get();
    ASSERT_TRUE(p.h.AdvanceUntil([&] { return closing->OpenedCount() > 0; }, 10));
    EXPECT_NEAR(Now() - secondTime, 5, 0.05);
    ASSERT_TRUE(p.FinishThroughNextButton(30));
    EXPECT_EQ(p.Marks().back(), "completed");
}

}  // namespace
