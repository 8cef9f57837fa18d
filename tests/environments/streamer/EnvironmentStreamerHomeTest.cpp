// The streamer home played through the harness: the computer armed after the first bubbles, the view
// 1 s after its tap, presses ignored until the bubbles over the screen close, a game started by a tap,
// lost to a block and left through the exit, and the next button DelayToCompleteButton later; and an
// exit before any game.
#include <gtest/gtest.h>

#include "engine/core/Node.h"
#include "engine/core/runtime/Time.h"
#include "engine/platform/storage/Prefs.h"
#include "engine/ui/graphics/Text.h"
#include "environments/streamer/EnvironmentStreamerHome.h"
#include "environments/streamer/StreamerChatFeed.h"
#include "environments/streamer/StreamerComputer.h"
#include "environments/streamer/StreamerDinoGame.h"
#include "framework/config/GameConfig.h"
#include "levelflow/helpers/PopupSpawner.h"
#include "levelflow/level/LevelManager.h"
#include "tests/environments/EpisodePlay.h"

using engine::Node;

namespace {

double Now() { return engine::Time::time; }

class StreamerHome : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(p.Start(eEnvironments::StreamerHome));
        ready = LevelManager::OnStageReadyToPass.Subscribe([this] {
            if (readyAt < 0 && exitedAt >= 0) readyAt = Now();
        });
        ASSERT_TRUE(p.PlayToEpisode());
        home = p.As<EnvironmentStreamerHome>();
        ASSERT_NE(home, nullptr);
        game = home->_streamerDinoGame.Get();
        computer = p.Deep("Streamer Computer")->GetComponent<StreamerComputer>();
        feed = p.Deep("Streamer Chat Feed")->GetComponent<StreamerChatFeed>();
    }

    std::string Label(const char* name) const { return p.Deep(name)->GetComponent<engine::Text>()->GetText(); }
    bool StartShown() const { return game->_startScreen->ActiveInHierarchy(); }
    void PressOnTheScreen() { p.TapNode(*game->_player); }
    // Up to the runner taking presses.
    void OpenTheRunner() {
        ASSERT_TRUE(p.h.AdvanceUntil([&] { return computer->IsArmed(); }, 20));
        p.TapNode(*computer->GetNode());
        ASSERT_TRUE(p.h.AdvanceUntil([&] { return game->IsActivated(); }, 20));
    }
    void Exit(const char* view) {
        Node* exit = p.Deep(view)->FindDeep("Exit Button");
        p.TapNode(*exit);
        exitedAt = Now();
        p.h.Frames(1);
    }

    EpisodePlay p;
    EnvironmentStreamerHome* home = nullptr;
    StreamerDinoGame* game = nullptr;
    StreamerComputer* computer = nullptr;
    StreamerChatFeed* feed = nullptr;
    double exitedAt = -1, readyAt = -1;
    engine::Subscription ready;
};

TEST_F(StreamerHome, AGameLostToABlockThenTheExitBringsTheNextButton) {
    const float completeDelay = TulvoSDK::GameConfig::Instance()->Game.EnvironmentStage.DelayToCompleteButton;
    int computerTaps = 0;
    auto tapped = StreamerComputer::OnComputerTap.Subscribe([&](Node*) { ++computerTaps; });

    ASSERT_TRUE(p.h.AdvanceUntil([&] { return home->_beforeStreamPopups->OpenedCount() > 0; }, 5));
    EXPECT_FALSE(computer->IsArmed());
    ASSERT_TRUE(p.h.AdvanceUntil([&] { return computer->IsArmed(); }, 20));
    EXPECT_FALSE(home->_beforeStreamPopups->IsPlaying());

    p.TapNode(*computer->GetNode());
    double tappedAt = Now();
    p.h.Frames(1);
    EXPECT_TRUE(home->IsFocused());
    p.TapNode(*computer->GetNode());  // disarmed by its first tap
    p.h.Advance(0.9 - (Now() - tappedAt));
    EXPECT_EQ(computerTaps, 1);
    EXPECT_FALSE(game->_base->ActiveInHierarchy());
    p.h.Advance(0.15);  // 1.05 s after the tap
    EXPECT_TRUE(game->_base->ActiveInHierarchy());
    EXPECT_EQ(Label("High Score Text"), "最高分 : 26");  // a fresh install's best

    // The bubbles over the screen play first: a press now starts nothing.
    ASSERT_TRUE(home->_streamPopups->IsPlaying());
    PressOnTheScreen();
    p.h.Advance(0.3);
    EXPECT_TRUE(StartShown());
    ASSERT_TRUE(p.h.AdvanceUntil([&] { return game->IsActivated(); }, 20));
    EXPECT_FALSE(home->_streamPopups->IsPlaying());

    PressOnTheScreen();  // a tap anywhere reaches the runner through the input hub
    p.h.Frames(2);
    EXPECT_FALSE(StartShown());
    EXPECT_TRUE(game->IsGamePlaying());
    EXPECT_EQ(Label("Score Text"), "分数 : 1");
    ASSERT_TRUE(p.h.AdvanceUntil([&] { return !game->IsGamePlaying(); }, 10)) << "no block ever reached the figure";
    EXPECT_EQ(Label("Result Score Text"), "分数 : " + std::to_string(game->Score()));
    EXPECT_LT(game->Score(), 26);
    EXPECT_FALSE(engine::Prefs::HasKey("DinoHighScore"));

    Exit("Level Complete Screen");
    EXPECT_FALSE(game->_base->ActiveInHierarchy());
    EXPECT_FALSE(home->IsFocused());
    ASSERT_TRUE(p.h.AdvanceUntil([&] { return readyAt >= 0; }, 10));
    EXPECT_NEAR(readyAt - exitedAt, completeDelay, 0.05);
    size_t bubbles = feed->Bubbles().size();
    EXPECT_GT(bubbles, 0u);  // the chat goes on
    ASSERT_TRUE(p.FinishThroughNextButton());
    EXPECT_EQ(p.Marks().back(), "completed");
}

TEST_F(StreamerHome, AnExitBeforeAnyGameStillBringsTheNextButtonAndLaterPressesChangeNothing) {
    const float completeDelay = TulvoSDK::GameConfig::Instance()->Game.EnvironmentStage.DelayToCompleteButton;
    OpenTheRunner();
    Exit("Start Screen");
    EXPECT_FALSE(game->IsGamePlaying());
    for (int i = 0; i < 3; ++i) {
        PressOnTheScreen();
        p.h.Advance(0.2);
    }
    EXPECT_FALSE(game->IsGamePlaying());
    EXPECT_EQ(game->BlockAmount(), 0);
    ASSERT_TRUE(p.h.AdvanceUntil([&] { return readyAt >= 0; }, 10));
    EXPECT_NEAR(readyAt - exitedAt, completeDelay, 0.05);
    EXPECT_FALSE(engine::Prefs::HasKey("DinoHighScore"));
    ASSERT_TRUE(p.FinishThroughNextButton());
}

}  // namespace
