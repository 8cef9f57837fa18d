// The streamer's runner: presses, the score and the saved best, the speed levels, game over and play
// again, the result view's hint, and the exit that ends it for the level.
#include <vector>

#include "engine/core/common/Log.h"
#include "engine/core/runtime/Time.h"
#include "environments/streamer/StreamerDinoGamePlayer.h"
#include "environments/streamer/StreamerExitButton.h"
#include "environments/streamer/StreamerPlayAgainButton.h"
#include "framework/prefs/PlayerPrefManager.h"
#include "tests/environments/streamer/StreamerRunnerFixture.h"

namespace {

using Prefs = TulvoSDK::PlayerPrefManager;

TEST_F(StreamerRunnerTest, PressesCountOnlyFromActivationAndJumpOnlyDuringAGame) {
    BlocksNeverArrive();
    game->ActivateAssets();
    Press();  // before ActivateGame
    harness.Advance(0.1);
    EXPECT_TRUE(Shown("Start Screen"));
    EXPECT_FALSE(game->IsGamePlaying());

    game->ActivateGame();
    EXPECT_TRUE(Shown("Press Hint"));
    Press();  // the starting press: the game runs, the figure stays on the ground
    harness.Advance(0.1);
    EXPECT_FALSE(Shown("Start Screen"));
    EXPECT_TRUE(game->IsGamePlaying());
    EXPECT_FALSE(game->IsJumping());
    EXPECT_FLOAT_EQ(PlayerY(), -1.0f);

    Press();  // a jump of 0.6 s
    harness.Advance(0.3);
    EXPECT_TRUE(game->IsJumping());
    EXPECT_GT(PlayerY(), 0.0f);
    Press();  // mid-jump: dropped, not buffered
    harness.Advance(0.35);
    EXPECT_FALSE(game->IsJumping());
    EXPECT_FLOAT_EQ(PlayerY(), -1.0f);
    harness.Advance(0.5);
    EXPECT_FLOAT_EQ(PlayerY(), -1.0f);

    StreamerDinoGamePlayer::OnDinoGameOver.Raise();
    Press();  // after game over
    harness.Advance(0.3);
    EXPECT_FALSE(game->IsJumping());
    EXPECT_FALSE(game->IsGamePlaying());
    EXPECT_TRUE(Shown("Level Complete Screen"));
}

TEST_F(StreamerRunnerTest, ScoresTwoPointsASecondAndSavesTheBestOnlyAtGameOver) {
    BlocksNeverArrive();
    StartGame();
    EXPECT_EQ(Label("Score Text"), "分数 : 1");
    EXPECT_EQ(Label("High Score Text"), "最高分 : 26");
    harness.Advance(1.25);
    EXPECT_EQ(Label("Score Text"), "分数 : 3");

    // Past the default best of 26: the label follows the score, the saved value waits for game over.
    harness.Advance(11.5);  // score 26 at 12.5 s
    EXPECT_EQ(Label("High Score Text"), "最高分 : 26");
    harness.Advance(0.5);
    EXPECT_EQ(Label("Score Text"), "分数 : 27");
    EXPECT_EQ(Label("High Score Text"), "最高分 : 27");
    EXPECT_FALSE(engine::Prefs::HasKey("DinoHighScore"));

    StreamerDinoGamePlayer::OnDinoGameOver.Raise();
    EXPECT_EQ(harness.PrefInt("DinoHighScore", -1), 27);
    EXPECT_EQ(Label("Result Score Text"), "分数 : 27");

    // A shorter game leaves the best as it was.
    StreamerPlayAgainButton::OnPlayAgainButton.Raise();
    harness.Advance(2.25);
    StreamerDinoGamePlayer::OnDinoGameOver.Raise();
    EXPECT_EQ(Label("Result Score Text"), "分数 : 5");
    EXPECT_EQ(Prefs::DinoHighScore(), 27);
}

TEST_F(StreamerRunnerTest, AGameBelowTheDefaultBestSavesNothingAndOneEqualToItIsSaved) {
    BlocksNeverArrive();
    StartGame();
    harness.Advance(10.25);  // score 21
    StreamerDinoGamePlayer::OnDinoGameOver.Raise();
    EXPECT_FALSE(engine::Prefs::HasKey("DinoHighScore"));

    StreamerPlayAgainButton::OnPlayAgainButton.Raise();
    harness.Advance(12.75);  // score 26: shown as the best at once
    EXPECT_EQ(Label("High Score Text"), "最高分 : 26");
    StreamerDinoGamePlayer::OnDinoGameOver.Raise();
    EXPECT_EQ(harness.PrefInt("DinoHighScore", -1), 26);
}

TEST_F(StreamerRunnerTest, SpeedRisesAtBlocksOneSixAndElevenAndPlayAgainResetsIt) {
    BlocksNeverArrive();
    std::vector<float> raised;
    auto sub = StreamerDinoGame::OnSpeedLevelChanged.Subscribe([&](float d) { raised.push_back(d); });
    StartGame();
    ASSERT_EQ(raised.size(), 1u);  // the first block already runs at 0.75
    EXPECT_FLOAT_EQ(raised[0], 0.75f);
    EXPECT_FLOAT_EQ(feed->Speed(), 1 / 0.75f);
    // Gaps of 1 s x the divider: blocks at 0, 0.75, ... the sixth raises the level.
    while (game->BlockAmount() < 11) harness.Frames(1);
    ASSERT_EQ(raised.size(), 3u);
    EXPECT_FLOAT_EQ(raised[1], 0.5625f);
    EXPECT_NEAR(raised[2], 0.421875f, 1e-6);
    EXPECT_EQ(game->GameLevel(), 3);

    StreamerDinoGamePlayer::OnDinoGameOver.Raise();
    raised.clear();
    StreamerPlayAgainButton::OnPlayAgainButton.Raise();
    ASSERT_EQ(raised.size(), 1u);
    EXPECT_FLOAT_EQ(raised[0], 0.75f);
    EXPECT_FLOAT_EQ(feed->Speed(), 1 / 0.75f);
    EXPECT_EQ(game->BlockAmount(), 1);
    harness.Advance(1.25);
    EXPECT_EQ(game->Score(), 3);  // still two points a second
}

TEST_F(StreamerRunnerTest, PlayAgainRightAfterGameOverRunsOneSpawnAndOneScoreLoop) {
    BlocksNeverArrive();
    StartGame();
    harness.Advance(0.2);  // both loops are waiting for their next pass
    StreamerDinoGamePlayer::OnDinoGameOver.Raise();
    StreamerPlayAgainButton::OnPlayAgainButton.Raise();
    harness.Advance(2.05);
    EXPECT_EQ(game->Score(), 5);  // 1 + 2 a second, not twice that
    // Gaps of 0.75 s: blocks at 0, 0.75 and 1.5 s, not two streams
    EXPECT_EQ(game->BlockAmount(), 3);
}

TEST_F(StreamerRunnerTest, ABlockReachingTheFigureEndsTheGameFrozenAndPlayAgainClearsIt) {
    StartGame();  // the first block runs 2 x 0.75 s
    harness.AdvanceUntil([&] { return !game->IsGamePlaying(); }, 3);
    ASSERT_FALSE(game->IsGamePlaying());
    EXPECT_TRUE(Shown("Level Complete Screen"));
    EXPECT_FALSE(Shown("Press Hint"));
    EXPECT_EQ(Label("Result Score Text"), "分数 : " + std::to_string(game->Score()));
    auto blocks = game->RunningBlocks();
    ASSERT_FALSE(blocks.empty());
    glm::vec3 at = blocks[0]->LocalPosition();
    int spawned = game->BlockAmount();
    harness.Advance(2.0);
    EXPECT_EQ(blocks[0]->LocalPosition(), at);  // frozen where it was
    EXPECT_EQ(game->BlockAmount(), spawned);    // and no more come

    engine::Handle<engine::Node> first(blocks[0]);
    StreamerPlayAgainButton::OnPlayAgainButton.Raise();
    harness.Frames(1);
    EXPECT_FALSE(first);
    EXPECT_TRUE(Shown("Press Hint"));
    EXPECT_FALSE(Shown("Level Complete Screen"));
}

TEST_F(StreamerRunnerTest, AJumpOverTheBlockKeepsTheGameGoing) {
    TulvoSDK::GameConfig::Instance()->Environments.streamerDinoGame.BlockSpawnRange = {5, 5};  // one block
    StartGame();
    engine::Node* block = nullptr;
    harness.AdvanceUntil([&] { return !game->RunningBlocks().empty(); }, 1);
    block = game->RunningBlocks().front();
    // Jump when the block is about a quarter second from the figure.
    glm::vec3 last = block->LocalPosition();
    harness.AdvanceUntil(
        [&] {
            glm::vec3 now = block->LocalPosition();
            float speed = (last.x - now.x) * 60;
            last = now;
            float gap = now.x - game->_player->LocalPosition().x;
            return speed > 0 && gap / speed < 0.22f;
        },
        3);
    Press();
    // Past the figure, the block ends its run, and the game goes on.
    harness.AdvanceUntil([&] { return !block->ActiveSelf() || !game->IsGamePlaying(); }, 2);
    EXPECT_FALSE(block->ActiveSelf());
    EXPECT_TRUE(game->IsGamePlaying());
}

TEST_F(StreamerRunnerTest, TheResultHintVisitsTheSecondButtonFirstAndLogsWhenItHasNone) {
    BlocksNeverArrive();
    StartGame();
    StreamerDinoGamePlayer::OnDinoGameOver.Raise();
    harness.Advance(0.3);
    engine::Node* hand = root->FindDeep("Button Hint");
    EXPECT_NEAR(hand->LocalPosition().x, 1.0f, 1e-4);  // the exit, index 1
    harness.Advance(1.45);
    EXPECT_NEAR(hand->LocalPosition().x, -1.0f, 1e-4);  // then play again

    game->_buttons.clear();
    StreamerPlayAgainButton::OnPlayAgainButton.Raise();
    StreamerDinoGamePlayer::OnDinoGameOver.Raise();
    EXPECT_TRUE(engine::Log::Contains("_endTutorialHand=>Button Hint；  _buttons.Length=》0"));
}

TEST_F(StreamerRunnerTest, TheExitEndsTheRunnerForTheLevel) {
    BlocksNeverArrive();
    game->ActivateAssets();
    StreamerExitButton::OnExitButton.Raise();  // before any game
    EXPECT_FALSE(Shown("Dino View"));
    game->ActivateGame();  // late: starts nothing
    Press();
    Press();
    harness.Advance(2.0);
    EXPECT_FALSE(game->IsGamePlaying());
    EXPECT_EQ(game->BlockAmount(), 0);
    EXPECT_FALSE(game->IsActivated());
}

TEST_F(StreamerRunnerTest, AGameRunningAtTheExitStopsAndSavesNothing) {
    BlocksNeverArrive();
    StartGame();
    harness.Advance(14.25);  // score 29, above the default best
    StreamerExitButton::OnExitButton.Raise();
    int blocks = game->BlockAmount();
    harness.Advance(3.0);
    EXPECT_FALSE(game->IsGamePlaying());
    EXPECT_EQ(game->BlockAmount(), blocks);
    EXPECT_FALSE(engine::Prefs::HasKey("DinoHighScore"));
    StreamerPlayAgainButton::OnPlayAgainButton.Raise();
    EXPECT_FALSE(game->IsGamePlaying());
}

}  // namespace
