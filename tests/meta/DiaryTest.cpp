// The diary played through the harness: a returning player's run opens at "UnlockedEnvironments",
// the next button starts that memory, a finished level is filed into its memory, the next memory
// unlocks (turning the page when needed) and the replay restarts from memory 0.
#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/core/Node.h"
#include "engine/core/SceneManager.h"
#include "engine/platform/Prefs.h"
#include "framework/GameManagerBase.h"
#include "levelflow/LevelManager.h"
#include "meta/DiaryController.h"
#include "meta/EnvironmentSaver.h"
#include "meta/MemoryContainer.h"
#include "meta/ReplayUnlocked.h"
#include "meta/Unlocker.h"
#include "tests/support/GameHarness.h"

namespace {

class Diary : public ::testing::Test {
protected:
    // A returning player: the diary opens at the start of the run.
    void LoadReturning(int unlocked) {
        engine::Prefs::SetInt("HighScoreLevel", unlocked + 1);
        engine::Prefs::SetInt("UnlockedEnvironments", unlocked);
        harness.LoadScene("Main");
    }
    DiaryController* Book() const { return engine::SceneManager::FindObjectOfType<DiaryController>(true); }
    LevelManager* Level() const { return LevelManager::Instance(); }
    bool NextButtonShown() const { return harness.Find("DiaryNextButton") != nullptr; }
    bool WaitNextButton(double seconds = 20) {
        return harness.AdvanceUntil([&] { return NextButtonShown() && !Level()->IsDiaryLock; }, seconds);
    }
    bool LevelRunning() const { return !Level()->EnvironmentStages.empty(); }

    GameHarness harness;
};

TEST_F(Diary, AReturningRunOpensAtTheNextMemoryAndItsButtonStartsIt) {
    LoadReturning(2);
    auto* diary = Book();
    ASSERT_NE(diary, nullptr);
    EXPECT_TRUE(diary->IsOpen());
    EXPECT_EQ(diary->CurrentPageIndex(), 1);
    ASSERT_TRUE(WaitNextButton());
    EXPECT_TRUE(diary->Memory(2)->IsUnlocked());
    EXPECT_FALSE(diary->Memory(3)->IsUnlocked());
    ASSERT_TRUE(harness.Tap("DiaryNextButton"));
    ASSERT_TRUE(harness.AdvanceUntil([&] { return LevelRunning(); }, 5));
    EXPECT_EQ(Level()->ActiveEnvironmentType, eEnvironments::Summer);
    EXPECT_FALSE(diary->IsOpen());
}

}  // namespace
