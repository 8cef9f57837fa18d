// Boots the whole game as a player starts it; needs every module (links the game harness).
#include <gtest/gtest.h>

#include "bridge/android/JavaSide.h"
#include "bridge/android/SimulatedJavaSide.h"
#include "content/scenes/LodingScene.h"
#include "engine/core/Node.h"
#include "framework/managers/GameManagerBase.h"
#include "framework/managers/MenuManagerBase.h"
#include "framework/screens/ScreenBase.h"
#include "shell/game/GameCtrl.h"
#include "tests/support/GameHarness.h"

TEST(ShellBoot, FromTheLoadingSceneToAnIdleMain) {
    GameHarness game;
    RegisterLodingScene();
    auto side = std::make_unique<Zeph::SimulatedJavaSide>();
    // The raw pointer is taken before the move, since Install takes over ownership and the test
    // still needs to set handlers and read calls.
    Zeph::SimulatedJavaSide* java = side.get();
    Zeph::JavaSide::Install(std::move(side));
    // Installed before booting, because the parameters are requested during loading. Keys other
    // than "hbsh" get an empty answer.
    java->SetHandler("getConfigValue", [](const Zeph::JavaCall& call) -> Zeph::JavaResult {
        return std::string(call.ArgText(0) == "hbsh" ? "1" : "");
    });

    ASSERT_TRUE(game.BootToMain());
    game.Advance(1);
    EXPECT_EQ(game.ActiveSceneName(), "Main");
    EXPECT_TRUE(game.LogContains("开始切换场景"));
    EXPECT_TRUE(game.LogContains("sceneLoad.progress=>0.9"));
    EXPECT_EQ(java->CallsTo("initGameConfig").size(), 1u);
    // The "1" from the handler above has travelled through the parameter request and the integer
    // parse by now.
    EXPECT_EQ(Kesh::GameCtrl::hbsh_V, 1);
    // The whole list is searched because other events may be sent during a full boot, so neither
    // position nor count is fixed.
    bool loadingShow = false;
    for (auto& call : java->CallsTo("TJCustomEvent"))
        loadingShow = loadingShow || call.ArgText(0) == "app_loading_show";
    EXPECT_TRUE(loadingShow);
    auto* menus = TulvoSDK::MenuManagerBase::Instance();
    ASSERT_NE(menus, nullptr);
    auto* start = menus->GetScreen("Screen_Start");
    ASSERT_NE(start, nullptr);
    // Finding the screen is not enough: it must also be active through all its parents to be
    // visible.
    EXPECT_TRUE(start->GetNode()->ActiveInHierarchy());
    auto* manager = TulvoSDK::GameManagerBase::Instance();
    ASSERT_NE(manager, nullptr);
    EXPECT_EQ(manager->GameState, TulvoSDK::eGameState::Idle);
}
