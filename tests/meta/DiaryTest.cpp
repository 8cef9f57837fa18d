// The diary played through the harness: a returning player's run opens at "UnlockedEnvironments",
// the next button starts that memory, a finished level is filed into its memory, the next memory
// unlocks (turning the page when needed) and the replay restarts from memory 0.
#include <gtest/gtest.h>

#include <algorithm>

#include "content/autoplay/Autoplayer.h"
#include "engine/core/Engine.h"
#include "engine/core/Node.h"
#include "engine/core/SceneManager.h"
#include "engine/platform/KeyCode.h"
#include "engine/platform/storage/Prefs.h"
#include "framework/managers/GameManagerBase.h"
#include "levelflow/level/LevelManager.h"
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
        engine::Prefs::SetInt("HighScoreLevel", std::max(2, unlocked + 1));  // 1 would be the first launch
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

// What the level flow hands over at a level's end, without playing the level: the saved progress and
// the picture (none here).
void FileLevel(eEnvironments environment, int unlockedAfter) {
    engine::Prefs::SetInt("UnlockedEnvironments", unlockedAfter);
    LevelManager::OnScreenShotCaptureCompleted.Raise({}, environment);
}

TEST_F(Diary, AFiledLevelUnlocksTheNextMemoryTurningThePageOnlyWhenItLiesOnTheNext) {
    LoadReturning(5);
    ASSERT_TRUE(WaitNextButton());
    auto* diary = Book();
    EXPECT_EQ(diary->CurrentPageIndex(), 2);

    FileLevel(eEnvironments::Skiing, 6);  // memory 5 on page 2; memory 6 is on page 3
    EXPECT_TRUE(Level()->IsDiaryLock);
    EXPECT_FALSE(NextButtonShown());
    ASSERT_TRUE(harness.AdvanceUntil([&] { return diary->IsRotating(); }, 10));
    EXPECT_FALSE(diary->Memory(6)->IsUnlocked());  // the page turns first
    ASSERT_TRUE(WaitNextButton());
    EXPECT_EQ(diary->CurrentPageIndex(), 3);
    EXPECT_TRUE(diary->Memory(6)->IsUnlocked());
    EXPECT_FALSE(harness.Find("Page 2"));

    bool turned = false;
    FileLevel(eEnvironments::Halloween, 7);  // memory 7 shares page 3
    ASSERT_TRUE(harness.AdvanceUntil(
        [&] {
            turned = turned || diary->IsRotating();
            return diary->Memory(7)->IsUnlocked();
        },
        10));
    EXPECT_FALSE(turned);
    EXPECT_EQ(diary->CurrentPageIndex(), 3);
    ASSERT_TRUE(WaitNextButton());
}

TEST_F(Diary, AfterTheReplayTheSlotsUnlockedInThisRunStillLetTheDiaryGoOn) {
    engine::Prefs::SetInt("LastRewardDate", DiaryController::TodayOfYear());  // no calendar today
    LoadReturning(0);
    ASSERT_TRUE(WaitNextButton());
    auto* diary = Book();
    FileLevel(eEnvironments::College, 1);
    ASSERT_TRUE(WaitNextButton());
    ASSERT_TRUE(diary->Memory(1)->IsUnlocked());

    // Far ahead in one go: the diary turns page after page to memory 30.
    FileLevel(eEnvironments::Cafe, 30);
    ASSERT_TRUE(WaitNextButton(60));
    EXPECT_EQ(diary->CurrentPageIndex(), 15);
    EXPECT_TRUE(diary->Memory(30)->IsUnlocked());

    // The last memory filed: the replay offer instead of an unlock; presses count after 1 s.
    FileLevel(eEnvironments::MarriageProposal, 31);
    ReplayUnlocked* offer = nullptr;
    ASSERT_TRUE(harness.AdvanceUntil(
        [&] {
            offer = engine::SceneManager::FindObjectOfType<ReplayUnlocked>();
            return offer != nullptr;
        },
        10));
    EXPECT_TRUE(Level()->IsSettingsOpen && Level()->IsDiaryLock);
    EXPECT_FALSE(NextButtonShown());
    harness.TapAt({540, 960});  // too early
    harness.Advance(0.5);
    EXPECT_TRUE(offer->GetNode()->ActiveSelf());
    harness.Advance(0.6);
    harness.TapAt({540, 960});
    ASSERT_TRUE(harness.AdvanceUntil([&] { return LevelRunning(); }, 5));
    EXPECT_FALSE(offer->GetNode()->ActiveSelf());
    EXPECT_EQ(Level()->ActiveEnvironmentType, eEnvironments::College);
    EXPECT_EQ(diary->CurrentPageIndex(), 0);
    EXPECT_EQ(diary->Memory(0)->_memoryText->GetText(), "");  // force closed

    // Memory 0 played to its end: memory 1, unlocked earlier in this run, lets the diary go on.
    auto* game = TulvoSDK::GameManagerBase::Instance();
    for (int i = 0; i < 100 && game->GameState == TulvoSDK::eGameState::Playing; ++i) {
        if (!Level()->IsInputLocked && !Level()->IsHandBusy) harness.Key(engine::KeyCode::T);
        harness.Advance(0.3);
    }
    ASSERT_NE(game->GameState, TulvoSDK::eGameState::Playing);
    ASSERT_TRUE(WaitNextButton(20));
    EXPECT_EQ(harness.PrefInt("UnlockedEnvironments"), 1);
    ASSERT_TRUE(harness.Tap("DiaryNextButton"));
    ASSERT_TRUE(harness.AdvanceUntil([&] { return LevelRunning(); }, 5));
    EXPECT_EQ(Level()->ActiveEnvironmentType, eEnvironments::Cafe);
}

// The picture object under a memory's anchor, if any.
EnvironmentSaver* PictureIn(MemoryContainer& memory) {
    return memory.MemoryImagePos->GetComponentInChildren<EnvironmentSaver>(true);
}

TEST_F(Diary, AfterThreeLevelsThePageShowsMemoryTwosPictureAndMemoryThreeUnlocked) {
    harness.LoadScene("Main");
    Autoplayer player(3);
    ASSERT_TRUE(harness.AdvanceUntil([&] { return player.Finished(); }, 300));
    ASSERT_TRUE(player.Succeeded());
    ASSERT_TRUE(WaitNextButton());
    auto* diary = Book();
    EXPECT_EQ(diary->CurrentPageIndex(), 1);
    ASSERT_TRUE(harness.Find("Page 1"));
    EnvironmentSaver* picture = PictureIn(*diary->Memory(2));
    ASSERT_NE(picture, nullptr);
    EXPECT_TRUE(picture->HasSnapshot());
    EXPECT_EQ(picture->Environment(), eEnvironments::Summer);
    EXPECT_TRUE(diary->Memory(3)->IsUnlocked());
    EXPECT_FALSE(diary->Memory(4)->IsUnlocked());
    for (int i = 0; i < diary->MemoryCount(); ++i) {  // one picture a memory at most
        auto* anchor = diary->Memory(i)->MemoryImagePos.Get();
        EXPECT_LE(anchor->GetComponentsInChildren<EnvironmentSaver>(true).size(), 1u) << i;
    }
}

TEST_F(Diary, AGameRestartedAfterTwoLevelsOpensAtTheDiaryAndGoesOnToTheThird) {
    harness.LoadScene("Main");
    {
        Autoplayer player(2);
        ASSERT_TRUE(harness.AdvanceUntil([&] { return player.Finished(); }, 300));
        ASSERT_TRUE(player.Succeeded());
    }
    ASSERT_TRUE(engine::Prefs::Save());
    engine::Prefs::Reload();  // what the next start reads
    harness.LoadScene("Main");
    auto* diary = Book();
    ASSERT_TRUE(diary->IsOpen());
    EXPECT_TRUE(Level()->EnvironmentStages.empty());
    for (int i : {0, 1}) {  // the pictures of the levels played, from their files
        EnvironmentSaver* picture = PictureIn(*diary->Memory(i));
        ASSERT_NE(picture, nullptr) << i;
        EXPECT_TRUE(picture->HasSnapshot()) << i;
    }
    EXPECT_EQ(PictureIn(*diary->Memory(2)), nullptr);
    EXPECT_EQ(diary->CurrentPageIndex(), 1);
    ASSERT_TRUE(WaitNextButton());
    ASSERT_TRUE(harness.Tap("DiaryNextButton"));
    ASSERT_TRUE(harness.AdvanceUntil([&] { return LevelRunning(); }, 5));
    EXPECT_EQ(Level()->ActiveEnvironmentType, eEnvironments::Summer);
}

TEST_F(Diary, ADamagedCountIsClampedAndATurnWithNoPageIsIgnored) {
    const struct {
        int saved, page;
        bool unlocks;
    } cases[] = {{-3, 0, true}, {40, 15, false}};
    for (const auto& c : cases) {
        GameHarness run;
        engine::Prefs::SetInt("HighScoreLevel", 5);
        engine::Prefs::SetInt("UnlockedEnvironments", c.saved);
        run.LoadScene("Main");
        auto* diary = Book();
        EXPECT_TRUE(run.LogContains("\"UnlockedEnvironments\" is " + std::to_string(c.saved))) << c.saved;
        EXPECT_EQ(diary->CurrentPageIndex(), c.page) << c.saved;
        run.Advance(5);
        EXPECT_EQ(diary->Memory(0)->IsUnlocked(), c.unlocks) << c.saved;
        EXPECT_NE(run.Find("DiaryNextButton"), nullptr) << c.saved;  // a way on either way
        diary->TurnPage(c.page == 0 ? false : true);                 // nothing before the first, nothing after the last
        EXPECT_FALSE(diary->IsRotating()) << c.saved;
        EXPECT_EQ(diary->CurrentPageIndex(), c.page) << c.saved;
    }
}

}  // namespace
