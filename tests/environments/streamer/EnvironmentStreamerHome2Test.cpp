// The second streamer home played through the harness: the computer, the arrow game's screen 1 s after
// its tap, presses that fire or do not, levels with their arrows, speeds and colours, game over (also on
// a level's last arrow) and play again, and the exit that brings the phone and the next button.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <glm/gtc/quaternion.hpp>

#include "content/autoplay/minigames/AutoplayArrows.h"
#include "engine/core/Node.h"
#include "engine/core/runtime/Time.h"
#include "engine/platform/storage/Prefs.h"
#include "engine/ui/graphics/Text.h"
#include "environments/MultipleTapTutorial.h"
#include "environments/phone/PubPhone.h"
#include "environments/phone/PubPhoneNotification.h"
#include "environments/streamer/EnvironmentStreamerHome2.h"
#include "environments/streamer/StreamerComputer.h"
#include "environments/streamer/StreamerGame2.h"
#include "environments/streamer/StreamerGame2Arrow.h"
#include "framework/config/GameConfig.h"
#include "levelflow/helpers/PopupSpawner.h"
#include "levelflow/level/LevelManager.h"
#include "tests/environments/EpisodePlay.h"

using engine::Node;

namespace {

double Now() { return engine::Time::time; }

StreamerGame2Vars& Vars() { return TulvoSDK::GameConfig::Instance()->Environments.StreamerGame2; }

bool Same(engine::Color a, engine::Color b) {
    return std::abs(a.r - b.r) < 1e-3f && std::abs(a.g - b.g) < 1e-3f && std::abs(a.b - b.b) < 1e-3f &&
           std::abs(a.a - b.a) < 1e-3f;
}

class StreamerHome2 : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(p.Start(eEnvironments::StreamerHome2));
        ready = LevelManager::OnStageReadyToPass.Subscribe([this] {
            if (readyAt < 0) readyAt = Now();
        });
        ASSERT_TRUE(p.PlayToEpisode());
        home = p.As<EnvironmentStreamerHome2>();
        ASSERT_NE(home, nullptr);
        game = home->_streamerGame2.Get();
        computer = p.Deep("Streamer Computer")->GetComponent<StreamerComputer>();
    }

    std::string Label(const char* name) const { return p.Deep(name)->GetComponent<engine::Text>()->GetText(); }
    int Fired() const { return static_cast<int>(game->Arrows().size()); }
    void Press() { p.TapNode(*game->_mainCircle); }
    void OpenTheGame() {
        ASSERT_TRUE(p.h.AdvanceUntil([&] { return computer->IsArmed(); }, 5));
        p.TapNode(*computer->GetNode());
        ASSERT_TRUE(p.h.AdvanceUntil([&] { return game->IsScreenActive(); }, 20));
    }
    void StartRun() {
        OpenTheGame();
        Press();
        ASSERT_TRUE(game->IsGameActive());
    }
    // The circle turned so the middle of its widest free arc faces the rim spot.
    void FreeTheSpot() {
        std::vector<float> angles = AutoplayArrows::ObstacleAngles(*game);
        float middle = 0;  // with no obstacle the spot is free as it is
        if (!angles.empty()) {
            std::sort(angles.begin(), angles.end());
            float widest = -1;
            for (size_t i = 0; i < angles.size(); ++i) {
                float from = angles[i], to = i + 1 < angles.size() ? angles[i + 1] : angles.front() + 360;
                if (to - from > widest) {
                    widest = to - from;
                    middle = (from + to) / 2;
                }
            }
        }
        Node* circle = game->_mainCircle.Get();
        circle->SetRotation(glm::angleAxis(glm::radians(-middle), glm::vec3(0, 0, 1)) * circle->Rotation());
    }
    // A shot at a free spot, then until the arrow is stuck.
    void ClearShot() {
        FreeTheSpot();
        Press();
        p.h.Advance(0.15);
    }
    // Two arrows in quick succession: the second lands on the first.
    void BlockedShot() {
        Press();
        Press();
    }
    void ClearLevel() {
        for (int i = game->RemainingArrows(); i > 0; --i) ClearShot();
    }

    EpisodePlay p;
    EnvironmentStreamerHome2* home = nullptr;
    StreamerGame2* game = nullptr;
    StreamerComputer* computer = nullptr;
    double readyAt = -1;
    engine::Subscription ready;
};

TEST_F(StreamerHome2, PressesFireOnlyInPlayAndLevelsGrowThenTheExitLeadsToThePhoneAndTheNextButton) {
    const float completeDelay = TulvoSDK::GameConfig::Instance()->Game.EnvironmentStage.DelayToCompleteButton;
    ASSERT_TRUE(p.h.AdvanceUntil([&] { return computer->IsArmed(); }, 1));  // armed with the episode
    p.TapNode(*computer->GetNode());
    double tappedAt = Now();
    p.h.Frames(1);
    EXPECT_TRUE(home->IsFocused());
    p.h.Advance(0.9 - (Now() - tappedAt));
    EXPECT_FALSE(game->_base->ActiveInHierarchy());
    p.h.Advance(0.15);
    EXPECT_TRUE(game->_base->ActiveInHierarchy());
    EXPECT_EQ(Label("High Score Text"), "最高分 : 11");  // a fresh install's best
    EXPECT_EQ(Label("Level Text"), "第1关");
    EXPECT_EQ(Label("Arrow Counter"), "6");
    EXPECT_FLOAT_EQ(game->Speed(), 120.0f);

    ASSERT_TRUE(home->_streamPopups->IsPlaying());
    Press();  // during the bubbles
    p.h.Advance(0.2);
    EXPECT_EQ(Fired(), 0);
    EXPECT_TRUE(game->_startScreen->ActiveSelf());
    ASSERT_TRUE(p.h.AdvanceUntil([&] { return game->IsScreenActive(); }, 20));
    EXPECT_TRUE(game->_tutorialHand->ActiveInHierarchy());
    Press();  // the start press
    p.h.Advance(0.2);
    EXPECT_EQ(Fired(), 0);
    EXPECT_FALSE(game->_startScreen->ActiveSelf());
    ClearShot();
    EXPECT_EQ(Fired(), 1);
    EXPECT_EQ(Label("Score Punch"), "1");
    EXPECT_EQ(Label("Arrow Counter"), "5");
    EXPECT_EQ(game->Arrows().front()->GetNode()->Parent(), game->_mainCircle.Get());  // stuck to the circle

    for (int i = 0; i < 4; ++i) ClearShot();
    FreeTheSpot();
    Press();  // the level's last arrow
    double clearedAt = Now();
    p.h.Advance(0.3);
    Press();  // during the clear pause
    p.h.Advance(0.3);
    EXPECT_EQ(Fired(), 6);
    EXPECT_EQ(Label("Level Text"), "第1关");
    p.h.Advance(1.05 - (Now() - clearedAt));
    EXPECT_EQ(Label("Level Text"), "第2关");
    EXPECT_EQ(Label("Arrow Counter"), "12");
    EXPECT_FLOAT_EQ(game->Speed(), 160.0f);
    EXPECT_TRUE(Same(game->TargetColour(), Vars().BackgroundColors[2]));
    EXPECT_EQ(Fired(), 0);  // the stack is emptied, the old arrows shrink away
    EXPECT_TRUE(game->IsGameActive());
    EXPECT_FALSE(game->IsOver());

    BlockedShot();
    ASSERT_TRUE(p.h.AdvanceUntil([&] { return game->_levelCompleteScreen->ActiveInHierarchy(); }, 3));
    EXPECT_EQ(Label("Result Score Text"), "分数 : 8");
    EXPECT_EQ(Label("High Score Text"), "最高分 : 11");
    EXPECT_FALSE(engine::Prefs::HasKey("AAHighScore"));

    p.TapNode(*game->_levelCompleteScreen->FindDeep("Exit Button"));
    double exitedAt = Now();
    p.h.Frames(1);
    EXPECT_FALSE(game->_base->ActiveInHierarchy());
    EXPECT_FALSE(home->IsFocused());
    auto* notification = p.Deep("Phone Notification")->GetComponent<PubPhoneNotification>();
    ASSERT_TRUE(p.h.AdvanceUntil([&] { return notification->IsArmed(); }, 5));
    EXPECT_NEAR(Now() - exitedAt, completeDelay, 0.05);
    p.h.Advance(0.5);
    p.TapNode(*notification->GetNode());
    auto* phone = p.Deep("Phone")->GetComponent<PubPhone>();
    ASSERT_TRUE(p.h.AdvanceUntil([&] { return phone->IsArmed(); }, 3));
    EXPECT_LT(readyAt, 0);
    double sentAt = -1;
    auto sent = PubPhone::OnMessageSend.Subscribe([&] { sentAt = Now(); });
    p.TapNode(*phone->GetNode());
    ASSERT_TRUE(p.h.AdvanceUntil([&] { return readyAt >= 0; }, 10));
    EXPECT_NEAR(readyAt - sentAt, completeDelay, 0.05);
    ASSERT_TRUE(p.FinishThroughNextButton());
    EXPECT_EQ(p.Marks().back(), "completed");
}

TEST_F(StreamerHome2, TwoQuickPressesEndTheRunAndPlayAgainStartsOverAfterHalfASecond) {
    StartRun();
    ClearShot();
    ClearShot();
    Press();
    Press();  // two frames later: on the arrow just fired
    p.h.Advance(0.3);
    EXPECT_TRUE(game->IsOver());
    EXPECT_FALSE(game->IsGameActive());
    Press();  // after game over
    p.h.Advance(0.2);
    EXPECT_EQ(Fired(), 4);
    ASSERT_TRUE(p.h.AdvanceUntil([&] { return game->_levelCompleteScreen->ActiveInHierarchy(); }, 2));
    EXPECT_EQ(Label("Result Score Text"), "分数 : 4");  // the ending arrow counts
    // The hint hand travels over the result buttons, the exit button first (the second target).
    MultipleTapTutorial* hints = game->_multipleTapTutorial.Get();
    ASSERT_NE(hints, nullptr);
    p.h.Advance(0.6);
    EXPECT_TRUE(hints->IsVisiting());
    glm::vec3 exitAt = game->_levelCompleteScreen->FindDeep("Exit Button")->Position();
    EXPECT_NEAR(hints->_movingHint->Position().x, exitAt.x, 0.01f);

    p.TapNode(*game->_levelCompleteScreen->FindDeep("Play Again Button"));
    double againAt = Now();
    p.h.Frames(1);
    EXPECT_FALSE(hints->IsVisiting());
    EXPECT_FALSE(game->_levelCompleteScreen->ActiveInHierarchy());
    EXPECT_FALSE(game->_startScreen->ActiveSelf());  // not shown again
    EXPECT_EQ(Label("Level Text"), "第1关");
    EXPECT_EQ(Label("Arrow Counter"), "6");
    EXPECT_EQ(game->Score(), 0);
    EXPECT_EQ(Fired(), 0);
    p.h.Advance(0.4 - (Now() - againAt));
    Press();  // still inside the 0.5 s
    p.h.Frames(2);
    EXPECT_EQ(Fired(), 0);
    p.h.Advance(0.15);
    EXPECT_TRUE(game->IsGameActive());
    ClearShot();
    EXPECT_EQ(Fired(), 1);
    EXPECT_FALSE(game->IsOver());  // the old arrows no longer block
    EXPECT_EQ(Label("Score Punch"), "1");
}

TEST_F(StreamerHome2, AGameOverOnALevelsLastArrowStaysOverAndAShotAsANewLevelStartsPlaysOn) {
    Vars().ArrowAmountPerLevel = 2;
    StartRun();
    ClearLevel();
    ASSERT_TRUE(p.h.AdvanceUntil([&] { return game->Level() == 2 && game->IsGameActive(); }, 2));
    // The first shot of level 2 lands where level 1's last arrow is still shrinking.
    Node* circle = game->_mainCircle.Get();
    Node* old = nullptr;
    for (const auto& child : circle->Children())
        if (auto* arrow = child->GetComponent<StreamerGame2Arrow>(); arrow && arrow->IsRemoving()) old = child.get();
    ASSERT_NE(old, nullptr);
    glm::vec3 v = old->Position() - circle->Position();
    float angle = glm::degrees(std::atan2(v.x, -v.y));
    float lead = -game->Speed() * (game->IsRotatingRight() ? -1.0f : 1.0f) * 0.1f;  // where it is at arrival
    circle->SetRotation(glm::angleAxis(glm::radians(lead - angle), glm::vec3(0, 0, 1)) * circle->Rotation());
    Press();
    p.h.Advance(0.15);
    EXPECT_FALSE(game->IsOver());
    ClearShot();
    ASSERT_EQ(game->RemainingArrows(), 2);
    BlockedShot();  // the level's last arrow hits
    p.h.Advance(2.5);
    EXPECT_TRUE(game->IsOver());
    EXPECT_FALSE(game->IsGameActive());  // the pending next level was cancelled
    EXPECT_TRUE(game->_levelCompleteScreen->ActiveInHierarchy());
    EXPECT_EQ(Label("Level Text"), "第2关");
    EXPECT_EQ(Label("Result Score Text"), "分数 : 6");  // 2 + 4
}

struct ColourCase {
    std::vector<engine::Color> colours;
    int level1, level2;  // entries expected
};

TEST_F(StreamerHome2, TheBackgroundTakesTheLevelsEntryOfTheColourList) {
    const engine::Color a{1, 0, 0, 1}, b{0, 0, 1, 1};
    Vars().ArrowAmountPerLevel = 1;
    auto playAgain = [&] {
        BlockedShot();
        ASSERT_TRUE(p.h.AdvanceUntil([&] { return game->_levelCompleteScreen->ActiveInHierarchy(); }, 3));
        p.TapNode(*game->_levelCompleteScreen->FindDeep("Play Again Button"));
        p.h.Advance(0.6);
    };
    bool first = true;
    for (const ColourCase& c : {ColourCase{{a}, 0, 0}, ColourCase{{a, b}, 1, 0}}) {
        SCOPED_TRACE(c.colours.size());
        Vars().BackgroundColors = c.colours;
        if (first)
            StartRun();
        else
            playAgain();
        first = false;
        EXPECT_TRUE(Same(game->TargetColour(), c.colours[static_cast<size_t>(c.level1)]));
        ClearShot();
        p.h.Advance(1.0);
        ASSERT_EQ(game->Level(), 2);
        EXPECT_TRUE(Same(game->TargetColour(), c.colours[static_cast<size_t>(c.level2)]));
        p.h.Advance(0.6);
        EXPECT_TRUE(Same(game->_backGround->GetColor(), c.colours[static_cast<size_t>(c.level2)]));
    }
    // An empty list keeps the colour.
    Vars().BackgroundColors.clear();
    playAgain();
    engine::Color before = game->_backGround->GetColor();
    ClearShot();
    p.h.Advance(1.6);
    EXPECT_EQ(game->Level(), 2);
    EXPECT_TRUE(Same(game->_backGround->GetColor(), before));
}

}  // namespace
