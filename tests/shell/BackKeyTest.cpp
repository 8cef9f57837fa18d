/*
 * Presses Escape through injected input and checks which exit prompt comes up, then checks where a
 * screen begins to count as tall. Each row of the exit table rebuilds the whole fixture and sets
 * its two settings before the first GameCtrl::inst(). The result is read from two places: calls
 * recorded on the Java side and names passed to the menu hook.
 */
#include <string>
#include <vector>

#include "engine/platform/Input.h"
#include "engine/platform/Screen.h"
#include "shell/GameCtrl.h"
#include "tests/shell/ShellFixture.h"

using Kesh::GameCtrl;

class BackKeyTest : public ShellTest {
protected:
    // Clears the hook before the base teardown, because the test's lambda refers to a loop-local
    // vector that is gone by then.
    void TearDown() override {
        GameCtrl::openMenuScreen = nullptr;
        engine::Screen::ResetForTests();
        ShellTest::TearDown();
    }
    static void PressBack() {
        engine::Input::InjectKeyDown(engine::KeyCode::Escape);
        // A frame runs between down and up, so the press is seen before it is released.
        engine::Engine::Step();
        engine::Input::InjectKeyUp(engine::KeyCode::Escape);
        engine::Engine::Step();
    }
};

TEST_F(BackKeyTest, NativeDialogWhereTheSdkHasOneElseTheExitScreenOnce) {
    struct Case {
        const char* channel;
        const char* supportExit;
        size_t nativeDialogs;
        size_t screens;
    } cases[] = {{"vivo", "true", 2, 0}, {"huaweisd", "true", 0, 1}, {"vivo", "false", 0, 1}};
    for (const auto& c : cases) {
        TearDown();
        SetUp();
        java->SetSetting("channel", c.channel);
        java->SetSetting("isSupportExit", c.supportExit);
        std::vector<std::string> opened;
        GameCtrl::openMenuScreen = [&](const std::string& name) { opened.push_back(name); };
        GameCtrl::inst();
        PressBack();
        PressBack();  // the exit screen is still open
        EXPECT_EQ(java->CallsTo("openExitGame").size(), c.nativeDialogs) << c.channel << " " << c.supportExit;
        EXPECT_EQ(opened.size(), c.screens) << c.channel << " " << c.supportExit;
        if (c.screens) {
            EXPECT_EQ(opened[0], "Screen_ExitGame");
            EXPECT_TRUE(GameCtrl::showExit);
        }
    }
}

TEST_F(BackKeyTest, TallScreens) {
    engine::Screen::SetSize(1080, 2160);
    EXPECT_TRUE(GameCtrl::isTallScreen());
    // One pixel under twice the width (2 x 1080 = 2160) is no longer tall, so the limit itself
    // counts.
    engine::Screen::SetSize(1080, 2159);
    EXPECT_FALSE(GameCtrl::isTallScreen());
}
