// The first launch played end to end through the harness, with stand-in stages that open an in-world
// next button when they become current: a tap passes each stage and 10 coins fly to the counter; the
// level's star button flies the level reward, the capture follows 1 s after the stars, the level
// completes 1.75 s later, the completed screen opens, the ad layer answers 0.7 s after the completion
// and the level resets; the saved coins are the stage changes' and the reward's.
#include <map>
#include <string>

#include "engine/core/SceneManager.h"
#include "engine/core/building/Templates.h"
#include "framework/managers/GameManagerBase.h"
#include "framework/managers/MenuManagerBase.h"
#include "framework/prefs/PlayerPrefManager.h"
#include "framework/screens/ScreenBase.h"
#include "levelflow/buttons/NextStageButton.h"
#include "levelflow/level/LevelFlowScene.h"
#include "levelflow/level/LevelManager.h"
#include "levelflow/level/StageBase.h"
#include "tests/levelflow/LevelFlowTestScene.h"

using engine::Node;

namespace {

// A stage that is ready as soon as it is current; its next button is the in-world one.
class ReadyStage final : public StageBase {
public:
    engine::Handle<NextStageButton> Button;
    void ActivateStage() override {
        StageBase::ActivateStage();
        if (Button) Button->GetNode()->SetActive(true);
        LevelManager::OnStageReadyToPass.Raise();
    }
};

void RegisterReadyStage(const std::string& templateName, bool starIcon) {
    engine::Templates::Register(templateName, [templateName, starIcon](Node* parent) {
        Node* root = Node::Create(templateName, parent);
        auto* stage = root->AddComponent<ReadyStage>();
        auto* button = LevelFlowScene::MakeNextButton(root, "Next " + templateName, starIcon);
        stage->Button = button;
        return root;
    });
}

class FirstLaunchTest : public LevelFlowTest {
protected:
    void SetUp() override {
        LevelFlowTest::SetUp();
        RegisterReadyStage("StageDollSelection", false);
        RegisterReadyStage("StageDressing", false);
        RegisterReadyStage("StageEnvironments", true);
        auto& stages = Config().Assets.Environments[eEnvironments::College].EnvironmentStages;
        stages = {eStages::DollSelection, eStages::Dressing, eStages::Environment};
    }

    double Now() const { return engine::Time::time; }
    void Mark(const std::string& what) {
        if (!at.contains(what)) at[what] = Now();
    }
    bool TapNext(const std::string& stageTemplate) {
        Node* button = harness.Find("Next " + stageTemplate);
        return button && harness.Tap("Next " + stageTemplate);
    }

    std::map<std::string, double> at;
};

TEST_F(FirstLaunchTest, PlaysTheFirstLevelFromTheFirstStageToTheReset) {
    ASSERT_TRUE(harness.BootToMain(20));
    harness.Advance(0.5);
    auto* level = LevelManager::Instance();
    auto* game = TulvoSDK::GameManagerBase::Instance();
    auto* prefs = TulvoSDK::PlayerPrefManager::Instance();
    auto* menus = TulvoSDK::MenuManagerBase::Instance();
    ASSERT_TRUE(level && game && prefs && menus);
    ASSERT_EQ(level->EnvironmentStages.size(), 3u);

    std::vector<engine::Subscription> subs;
    subs.push_back(NextStageButton::OnCaptureClick.Subscribe([this] { Mark("capture click"); }));
    subs.push_back(TulvoSDK::GameManagerBase::OnLevelCompleted.Subscribe([this] { Mark("completed"); }));
    subs.push_back(LevelManager::OnScreenShotCaptureCompleted.Subscribe(
        [this](engine::Handle<SnapshotPicture>, eEnvironments) { Mark("handed over"); }));

    game->StartGame();  // what the first tap on a doll does
    int start = prefs->MidLevelCoins();

    // Each stage: its button opens, a tap passes it, 10 coins arrive with the star.
    for (const char* stage : {"StageDollSelection", "StageDressing"}) {
        harness.Advance(0.3);
        ASSERT_TRUE(TapNext(stage)) << stage;
        harness.Advance(1.0);
    }
    EXPECT_EQ(prefs->MidLevelCoins(), start + 20);
    EXPECT_EQ(level->ActiveStage, eStages::Environment);

    harness.Advance(0.3);
    int snapshotLines = engine::Log::Count("snapshot");
    double tapAt = Now();
    ASSERT_TRUE(TapNext("StageEnvironments"));
    double flight = Config().Menus.StarMovementTween.Delay + Config().Menus.StarMovementTween.Tween.Duration;
    ASSERT_TRUE(harness.AdvanceUntil([&] { return prefs->MidLevelCoins() == start + 70; }, 3));
    EXPECT_NEAR(Now() - tapAt, flight, 4 * Frame);
    EXPECT_NEAR(at["capture click"] - tapAt, flight, 4 * Frame);

    harness.Advance(1.05);
    EXPECT_GT(engine::Log::Count("snapshot"), snapshotLines);  // the snapshot service was asked
    ASSERT_TRUE(harness.AdvanceUntil([&] { return at.contains("completed"); }, 3));
    EXPECT_NEAR(at["completed"] - at["capture click"], 1 + 1 + 0.75, 4 * Frame);
    harness.Frames(1);
    EXPECT_TRUE(menus->GetScreen("Screen_Completed")->GetNode()->ActiveSelf());
    EXPECT_EQ(game->GameState, TulvoSDK::eGameState::Finished);
    EXPECT_EQ(prefs->CurrentLevel(), 2);

    // The ad layer's 0.7 s, then the reset (1 s), the teardown (0.25 s) and the hand-over (0.5 s).
    ASSERT_TRUE(harness.AdvanceUntil([&] { return at.contains("handed over"); }, 5));
    EXPECT_NEAR(at["handed over"] - at["completed"], 0.7 + 1 + 0.25 + 0.5, 4 * Frame);
    EXPECT_TRUE(level->EnvironmentStages.empty());
    EXPECT_GE(TulvoSDK::PlayerPrefManagerBase::UnlockedEnvironments(), 1);
    EXPECT_EQ(prefs->MidLevelCoins(), start + 70);  // the last change paid no extra stars

    // The diary's placement resets the game, which commits the level's coins.
    game->ResetGame();
    EXPECT_EQ(harness.PrefInt("CoinsAmount"), start + 2 * 10 + Config().Game.LevelRewardAmount);
}

}  // namespace
