/*
 * Checks the shell's back key, tall-screen test, preference saving, vibration fallback and
 * parameter cache against a simulated Java side. The tests inject keys, raise application events
 * or call the platform layer directly, then read the recorded Java calls, the log and the static
 * members of GameCtrl. Those statics outlive a single test, so the fixture puts back the menu hook
 * and the screen state before the shared shell teardown runs.
 */
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/runtime/Application.h"
#include "engine/platform/Haptics.h"
#include "engine/platform/Input.h"
#include "engine/platform/Screen.h"
#include "engine/platform/storage/Prefs.h"
#include "shell/game/GameCtrl.h"
#include "shell/game/Platform.h"
#include "tests/shell/ShellFixture.h"

using Kesh::GameCtrl;

class BackKeyTest : public ShellTest {
protected:
    void TearDown() override {
        // The hook is static and a test's lambda captures a local vector by reference, so it must
        // be gone before the next test can trigger it.
        GameCtrl::openMenuScreen = nullptr;
        engine::Screen::ResetForTests();
        ShellTest::TearDown();
    }
    // Press and release each get their own frame. Without the release and its step, a second call
    // would look like one key held down instead of a new press.
    static void PressBack() {
        engine::Input::InjectKeyDown(engine::KeyCode::Escape);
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
        // With two presses per row, a native dialog is requested each time (2 calls, no screen),
        // while the game's own exit screen opens once because it is still open at the second
        // press.
        size_t screens;
    } cases[] = {{"vivo", "true", 2, 0}, {"huaweisd", "true", 0, 1}, {"vivo", "false", 0, 1}};
    for (const auto& c : cases) {
        // Each row needs fresh shell state. The first TearDown here pairs with the framework's
        // SetUp, and the last SetUp pairs with the framework's TearDown, so the calls stay
        // balanced.
        TearDown();
        SetUp();
        // The settings go in before GameCtrl::inst() and the key presses, so this row's channel is
        // in place when the back key is handled.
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
    // The limit is a height of twice the width, inclusive: 2160 / 1080 is exactly 2 and counts as
    // tall, 2159 / 1080 falls just short.
    engine::Screen::SetSize(1080, 2160);
    EXPECT_TRUE(GameCtrl::isTallScreen());
    engine::Screen::SetSize(1080, 2159);
    EXPECT_FALSE(GameCtrl::isTallScreen());
}

TEST_F(BackKeyTest, PrefsAreSavedWhenTheApplicationPausesResumesAndQuits) {
    GameCtrl::inst();
    engine::Engine::Step();
    // Set once for all three rows. Each row reloads from disk, so the value reaches the next row
    // only if the file written by this one held it.
    engine::Prefs::SetInt("HighScoreLevel", 4);
    const std::filesystem::path file = engine::Prefs::FilePath();
    struct Case {
        const char* name;
        std::function<void()> raise;
    } cases[] = {{"pause", [] { engine::Application::Pause(true); }},
                 {"resume", [] { engine::Application::Pause(false); }},
                 {"quit (the window closed)", [] { engine::Application::Quit(); }}};
    for (const auto& c : cases) {
        std::filesystem::remove(file);  // as if the last save had been lost
        c.raise();
        ASSERT_TRUE(std::filesystem::exists(file)) << c.name;
        // Reload replaces the values in memory with those in the file, so the check below proves
        // what was written, not what was still cached.
        engine::Prefs::Reload();
        EXPECT_EQ(engine::Prefs::GetInt("HighScoreLevel"), 4) << c.name;
    }
}

TEST_F(BackKeyTest, TheVibrationFallsBackToTheDefaultWhenTheSdkThrows) {
    Kesh::Platform::ShockPhone();
    Kesh::Platform::ShockPhoneTime(250);
    Kesh::Platform::ShowToast("已保存");
    ASSERT_EQ(java->CallsTo("shockPhone").size(), 1u);
    ASSERT_EQ(java->CallsTo("shockPhoneTime").size(), 1u);
    EXPECT_EQ(std::get<std::int64_t>(java->CallsTo("shockPhoneTime")[0].args.at(0)), 250);
    ASSERT_EQ(java->CallsTo("showToast").size(), 1u);
    EXPECT_EQ(java->CallsTo("showToast")[0].ArgText(0), "已保存");
    // While the Java calls succeed, the engine's own haptics stay unused; otherwise the phone
    // would vibrate twice.
    EXPECT_TRUE(engine::Haptics::Requests().empty());

    java->SetHandler("shockPhone", [](const Zeph::JavaCall&) -> Zeph::JavaResult {
        throw Zeph::JavaException("java.lang.SecurityException: VIBRATE");
    });
    Kesh::Platform::ShockPhone();
    ASSERT_EQ(engine::Haptics::Requests().size(), 1u);
    // The fallback uses a fixed 400 ms, as ShockPhone takes no duration.
    EXPECT_EQ(engine::Haptics::Requests()[0].durationMs, 400);
}

TEST_F(BackKeyTest, GameParametersAreCachedOnceFetched) {
    using Kesh::Platform;
    std::vector<bool> answers;
    // The callback is only queued here; it gets its answer when onGameParamFectched is called
    // further down.
    Platform::GetGameConfigs([&](bool ok) { answers.push_back(ok); }, 1);
    EXPECT_TRUE(java->CallsTo("initGameConfig").empty());      // no request of its own
    EXPECT_EQ(Platform::GetGameParamValue("hbsh", "0"), "1");  // not fetched: read each time
    EXPECT_EQ(Platform::GetGameParamValue("hbsh", "0"), "1");
    EXPECT_EQ(java->CallsTo("getConfigValue").size(), 2u);

    Platform::onGameParamFectched(true);
    EXPECT_EQ(answers, std::vector<bool>{true});
    // One key returns a value wrapped in blanks and a newline, any other key returns blanks alone,
    // which count as no value once trimmed.
    java->SetHandler("getConfigValue", [](const Zeph::JavaCall& call) -> Zeph::JavaResult {
        return call.ArgText(0) == "spaced" ? std::string("  7 \n") : std::string("   ");
    });
    EXPECT_EQ(Platform::GetGameParamValue("spaced", "d"), "7");  // trimmed
    EXPECT_EQ(Platform::GetGameParamValue("blank", "d"), "d");
    // Both keys have been read once since the fetch, so this count must not grow during the
    // repeated reads.
    const size_t asked = java->CallsTo("getConfigValue").size();
    EXPECT_EQ(Platform::GetGameParamValue("spaced", "d"), "7");
    EXPECT_EQ(Platform::GetGameParamValue("blank", "x"), "d");  // the cached default
    EXPECT_EQ(java->CallsTo("getConfigValue").size(), asked);
    EXPECT_TRUE(engine::Log::Contains("@@@@@@@@@@@@@@@@@@ GetGameParamValue(blank): getValue=, set to defaultValue=d"));
    EXPECT_TRUE(engine::Log::Contains("@@@@@@@@@@@@@@@@@@ GetGameParamValue(spaced): value=7"));
}
