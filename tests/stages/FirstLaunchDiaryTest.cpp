// A fresh install played as a player would, with taps, drags and swipes only (no scripted player, no
// debug key, no direct start): College from the doll to its next button, the diary files the picture,
// the first day's calendar is claimed and closed, and a tap on the diary's next button starts Cafe.
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/core/Node.h"
#include "engine/core/SceneManager.h"
#include "engine/physics/Collider.h"
#include "environments/EnvironmentBase.h"
#include "framework/managers/GameManagerBase.h"
#include "framework/prefs/PlayerPrefManager.h"
#include "levelflow/level/LevelManager.h"
#include "meta/DiaryController.h"
#include "meta/EnvironmentSaver.h"
#include "meta/MemoryContainer.h"
#include "stages/dressing/girl/ClothPiece.h"
#include "stages/dressing/girl/WardrobeBookController.h"
#include "tests/support/DressingPlay.h"

namespace {

class FirstLaunchDiary : public ::testing::Test, protected DressingPlay {
protected:
    bool Live(engine::Node* node) const {
        auto* collider = node ? node->GetComponent<engine::Collider>() : nullptr;
        return collider && collider->IsLive();
    }
};

TEST_F(FirstLaunchDiary, CollegeIsFiledTheCalendarClaimedAndTheDiarysNextButtonStartsCafe) {
    ASSERT_TRUE(ReachDressing(1));
    auto* level = LevelManager::Instance();
    // Two pieces of the first spread, a swipe to the next, a third piece: the stage is ready.
    for (const char* name : {"Wardrobe1_Socks1", "Wardrobe1_Shoe1", "", "Wardrobe0_Top0"}) {
        if (!*name) {
            SwipeHorizontal(-400);
            ASSERT_TRUE(h.AdvanceUntil([this] { return Book()->TurnCount() == 2; }, 2));
            ASSERT_TRUE(WaitForTurnEnd());
            continue;
        }
        ClothPiece* piece = Piece(name);
        ASSERT_NE(piece, nullptr) << name;
        ASSERT_TRUE(Wear(*piece)) << name;
    }
    engine::Node* dressingNext = Book()->_nextStageButton.Get();
    ASSERT_TRUE(h.AdvanceUntil([&] { return Live(dressingNext); }, 3));
    h.TapAt(h.ScreenPointOf(*dressingNext));

    // The environment's next button ends the level: the reward, the snapshot, the completion.
    ASSERT_TRUE(h.AdvanceUntil(
        [&] { return level->ActiveEnvironment() && Live(level->ActiveEnvironment()->NextButton.Get()); }, 20));
    h.TapAt(h.ScreenPointOf(*level->ActiveEnvironment()->NextButton.Get()));
    auto* game = TulvoSDK::GameManagerBase::Instance();
    ASSERT_TRUE(h.AdvanceUntil([&] { return game->GameState == TulvoSDK::eGameState::Finished; }, 10));
    const auto files = h.FilesWritten();
    EXPECT_NE(std::find(files.begin(), files.end(), "College.png"), files.end());
    EXPECT_NE(std::find(files.begin(), files.end(), "RQCollege.png"), files.end());

    // The hand files the picture; the first day's calendar opens; claimed, then closed.
    ASSERT_TRUE(h.AdvanceUntil([&] { return h.Find("Screen_DailyReward") != nullptr; }, 20));
    auto* diary = engine::SceneManager::FindObjectOfType<DiaryController>();
    ASSERT_NE(diary, nullptr);
    engine::Node* anchor = diary->Memory(0)->MemoryImagePos.Get();
    auto* filed = anchor->GetComponentInChildren<EnvironmentSaver>(true);
    ASSERT_NE(filed, nullptr);
    EXPECT_TRUE(filed->HasSnapshot());
    EXPECT_EQ(game->GameState, TulvoSDK::eGameState::Idle);
    ASSERT_TRUE(h.AdvanceUntil([&] { return h.Find("DailyRewardGetButton") != nullptr; }, 2));
    ASSERT_TRUE(h.Tap("DailyRewardGetButton"));
    h.Advance(1.5);
    EXPECT_EQ(TulvoSDK::PlayerPrefManager::LastRewardIndex(), 0);
    ASSERT_TRUE(h.Tap("DailyRewardGetButton"));  // now the close button
    h.Advance(0.5);
    EXPECT_EQ(h.Find("Screen_DailyReward"), nullptr);

    // Memory 1 unlocks and the next button shows; its tap starts Cafe.
    ASSERT_TRUE(h.AdvanceUntil([&] { return Live(h.Find("DiaryNextButton")) && !level->IsDiaryLock; }, 10));
    EXPECT_TRUE(diary->Memory(1)->IsUnlocked());
    ASSERT_TRUE(h.Tap("DiaryNextButton"));
    ASSERT_TRUE(h.AdvanceUntil([&] { return !level->EnvironmentStages.empty(); }, 5));
    EXPECT_EQ(level->ActiveEnvironmentType, eEnvironments::Cafe);
    EXPECT_EQ(game->GameState, TulvoSDK::eGameState::Playing);
}

}  // namespace
