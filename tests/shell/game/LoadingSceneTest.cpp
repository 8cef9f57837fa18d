#include <string>

#include "content/scenes/LodingScene.h"
#include "engine/core/Node.h"
#include "engine/core/SceneManager.h"
#include "engine/ui/graphics/Image.h"
#include "shell/game/GameCtrl.h"
#include "shell/game/LoadingScene.h"
#include "tests/shell/ShellFixture.h"

using Kesh::GameCtrl;

class LoadingSceneTest : public ShellTest {
protected:
    void SetUp() override {
        ShellTest::SetUp();
        RegisterLodingScene();
        // A scene with a single marker node keeps the switch observable without building the real
        // game.
        engine::SceneManager::Register("Main", [] { engine::Node::Create("MainMarker"); });
    }
    size_t ParameterRequests() const { return java->CallsTo("initGameConfig").size(); }
};

TEST_F(LoadingSceneTest, StartsTheShellAndLoadsMainWithTheBarRising) {
    java->SetHandler("getConfigValue", [](const Zeph::JavaCall& call) -> Zeph::JavaResult {
        return std::string(call.ArgText(0) == "hbsh" ? " 1 " : "");
    });
    engine::SceneManager::LoadScene("LodingScene");
    auto* bar = engine::SceneManager::Find("BarFill")->GetComponent<engine::Image>();
    float last = 0;
    bool rose = false;
    size_t requestsBeforeEighty = 0;
    // The 30-frame cap ends the loop even if the switch fails to come; the checks after it then
    // report the failure.
    for (int frame = 0; frame < 30 && engine::SceneManager::ActiveScene()->Name() == "LodingScene"; ++frame) {
        engine::Engine::Step();
        // The step may have replaced the scene, and the bar would be gone with it, so leave before
        // touching the pointer again.
        if (engine::SceneManager::ActiveScene()->Name() != "LodingScene") break;
        rose = rose || bar->FillAmount() > last;
        last = bar->FillAmount();
        // Keeps the request count from the latest frame with the bar at 0.8 or lower. A frame at
        // 0.9 no longer updates it, so a zero means that the request waited until the bar had
        // passed 0.8.
        if (last <= 0.8f) requestsBeforeEighty = ParameterRequests();
    }
    EXPECT_TRUE(rose);
    EXPECT_EQ(requestsBeforeEighty, 0u);
    EXPECT_EQ(engine::SceneManager::ActiveScene()->Name(), "Main");
    EXPECT_NE(engine::SceneManager::Find("MainMarker"), nullptr);
    EXPECT_EQ(ParameterRequests(), 1u);
    EXPECT_EQ(engine::Log::Count("开始切换场景"), 1);
    EXPECT_TRUE(engine::Log::Contains("sceneLoad.progress=>0.9"));
    ASSERT_EQ(java->CallsTo("TJCustomEvent").size(), 1u);
    EXPECT_EQ(java->CallsTo("TJCustomEvent")[0].ArgText(0), "app_loading_show");

    engine::Engine::Advance(1);  // the bridge answers the parameter request
    EXPECT_EQ(GameCtrl::hbsh_V, 1);
    EXPECT_TRUE(engine::Log::Contains("1=====request.result=>True"));
}

// The parameter fetch belongs to the process, not to the scene: the second visit still switches to
// Main but sends no new request and handles no second answer.
TEST_F(LoadingSceneTest, ReloadingTheLoadingSceneAsksNothingAgain) {
    engine::SceneManager::LoadScene("LodingScene");
    engine::Engine::Advance(2);
    ASSERT_EQ(engine::SceneManager::ActiveScene()->Name(), "Main");
    engine::SceneManager::LoadScene("LodingScene");
    engine::Engine::Advance(2);
    EXPECT_EQ(engine::SceneManager::ActiveScene()->Name(), "Main");
    EXPECT_EQ(ParameterRequests(), 1u);
    EXPECT_EQ(java->CallsTo("TJCustomEvent").size(), 2u);  // the statistics event is sent again
    EXPECT_EQ(engine::Log::Count("get gameconfig text: "), 1);
}

// The scene switch does not depend on the bar, but the progress log and the parameter request do.
TEST_F(LoadingSceneTest, WithoutABarThereIsNoProgressAndNoRequest) {
    engine::SceneManager::Register("BareLoading",
                                   [] { engine::Node::Create("Loading")->AddComponent<LoadingScene>(); });
    engine::SceneManager::LoadScene("BareLoading");
    engine::Engine::Advance(2);
    EXPECT_EQ(engine::SceneManager::ActiveScene()->Name(), "Main");
    EXPECT_EQ(ParameterRequests(), 0u);
    EXPECT_FALSE(engine::Log::Contains("sceneLoad.progress=>"));
}

TEST(HbshParse, SignedDecimalWithBlanksElseZero) {
    struct Case {
        const char* text;
        // The whole text must be a number, so "1.5" gives 0 and not 1. 99999999999 exceeds the
        // 32-bit maximum of 2147483647 and also gives 0 instead of wrapping.
        int expected;
    } cases[] = {{"1", 1}, {" 1 ", 1}, {"-12", -12}, {"+3", 3}, {"", 0}, {"abc", 0}, {"1.5", 0}, {"99999999999", 0}};
    for (const auto& c : cases) EXPECT_EQ(GameCtrl::ParseInt(c.text), c.expected) << '"' << c.text << '"';
}
