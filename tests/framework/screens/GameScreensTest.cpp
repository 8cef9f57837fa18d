// The game screens: the modal screens' locks (and only their own), the contact line, the revive
// countdown, the completed screen's own close, the exit confirmation off Android and the start
// screen's red-packet entry.
#include <vector>

#include "bridge/android/SimulatedJavaSide.h"
#include "engine/ui/graphics/Text.h"
#include "framework/managers/GameManagerBase.h"
#include "framework/managers/MenuManagerBase.h"
#include "framework/prefs/PlayerPrefManagerBase.h"
#include "framework/screens/Screen_Completed.h"
#include "framework/screens/Screen_ExitGame.h"
#include "framework/screens/Screen_Revive.h"
#include "framework/screens/Screen_Settings.h"
#include "framework/screens/Screen_Start.h"
#include "levelflow/level/LevelManager.h"
#include "shell/ad/AD.h"
#include "shell/config/GameTest.h"
#include "shell/game/GameCtrl.h"
#include "tests/levelflow/LevelFlowTestScene.h"

namespace {

// Loads the Main scene for each test and keeps its menu and level managers at hand. The tests
// compare two views of locking: the level's own flags, and the last value sent through
// OnScreenLocked.
class ScreensTest : public LevelFlowTest {
protected:
    void SetUp() override {
        LevelFlowTest::SetUp();
        harness.LoadScene("Main");
        harness.Frames(2);
        menus = TulvoSDK::MenuManagerBase::Instance();
        level = LevelManager::Instance();
        // A fatal failure in SetUp makes GoogleTest skip the test body, so the tests can use both
        // pointers without checking them.
        ASSERT_TRUE(menus && level);
        screenLocks = LevelManager::OnScreenLocked.Subscribe([this](bool on) { screenLocked = on; });
    }
    // ASSERT_NE cannot be used in a function that returns a value, so a wrong name or type is
    // reported with its name and null is returned.
    template <class T>
    T* Screen(const std::string& name) {
        auto* screen = dynamic_cast<T*>(menus->GetScreen(name));
        EXPECT_NE(screen, nullptr) << name;
        return screen;
    }
    // Looks at the screen's own node. A closing screen takes a moment to become inactive, which is
    // why tests advance the time before they expect false here.
    bool IsOpen(const std::string& name) { return menus->GetScreen(name)->GetNode()->ActiveSelf(); }
    // The order is settings, hand, input, diary. A modal screen takes all four.
    void ExpectLocks(bool settings, bool hand, bool input, bool diary) {
        EXPECT_EQ(level->IsSettingsOpen, settings);
        EXPECT_EQ(level->IsHandBusy, hand);
        EXPECT_EQ(level->IsInputLocked, input);
        EXPECT_EQ(level->IsDiaryLock, diary);
    }

    TulvoSDK::MenuManagerBase* menus = nullptr;
    LevelManager* level = nullptr;
    engine::Subscription screenLocks;
    // The last value announced. It stays false until the event is raised, so it says nothing about
    // locks taken directly on the level.
    bool screenLocked = false;
};

TEST_F(ScreensTest, SettingsTakeEveryLockWhileOpenAndGiveThemBackOnClose) {
    menus->OpenMenuScreen("Screen_Settings");
    ExpectLocks(true, true, true, true);
    EXPECT_TRUE(screenLocked);
    Screen<Screen_Settings>("Screen_Settings")->OnClose();
    // The locks come back within OnClose itself, while the node becomes inactive later, within the
    // half second advanced below.
    ExpectLocks(false, false, false, false);
    EXPECT_FALSE(screenLocked);
    harness.Advance(0.5);
    EXPECT_FALSE(IsOpen("Screen_Settings"));
}

TEST_F(ScreensTest, AModalScreenGivesBackOnlyTheLocksItTook) {
    // A fetch holds the hand and the input when the screen opens; it keeps them after the close.
    level->LockHand();
    // Both locks are taken before a modal screen opens, so they belong to another holder and must
    // survive its close.
    level->LockInput();
    for (const char* name : {"Screen_Settings", "Screen_ExitGame"}) {
        menus->OpenMenuScreen(name);
        ExpectLocks(true, true, true, true);
        if (std::string(name) == "Screen_Settings")
            Screen<Screen_Settings>(name)->OnClose();
        else
            Screen<Screen_ExitGame>(name)->OnClose();
        // Settings and diary were taken by the screen alone and are released. Hand and input stay
        // locked for the fetch, yet the blocker goes down, since no modal screen is left.
        ExpectLocks(false, true, true, false);
        EXPECT_FALSE(screenLocked);
        // Lets this screen finish closing before the next one opens, so the two passes do not
        // overlap.
        harness.Advance(0.5);
    }
}

TEST_F(ScreensTest, TheBlockerStaysUpUntilTheLastModalScreenCloses) {
    menus->OpenMenuScreen("Screen_Settings");
    menus->OpenMenuScreen("Screen_ExitGame");
    Screen<Screen_ExitGame>("Screen_ExitGame")->OnClose();
    // The settings screen is still open beneath. If the first close released everything, the
    // player could act on the level behind it.
    EXPECT_TRUE(screenLocked);
    ExpectLocks(true, true, true, true);
    Screen<Screen_Settings>("Screen_Settings")->OnClose();
    EXPECT_FALSE(screenLocked);
    ExpectLocks(false, false, false, false);
}

TEST_F(ScreensTest, TheContactLineIsClearedWithoutAnAddress) {
    auto* settings = Screen<Screen_Settings>("Screen_Settings");
    // A leftover text makes the difference visible: a screen that did not touch the line would
    // still show "old".
    settings->contentUs->SetText("old");
    menus->OpenMenuScreen("Screen_Settings");
    const std::string& shown = settings->contentUs->GetText();
    // Two results are accepted, an empty line or one that starts with the prefix, so the test
    // holds with or without a configured address.
    EXPECT_TRUE(shown.empty() || shown.rfind(Screen_Settings::ContactPrefix, 0) == 0) << shown;
    EXPECT_NE(shown, "old");
    EXPECT_TRUE(engine::Log::Contains("email=>"));
}

TEST_F(ScreensTest, TheChildrenPrivacyPageNeedsItsHostAndIsAlwaysSecure) {
    // The host is static and outlives the test, so it is cleared before the first check and again
    // at the end.
    Screen_Settings::PublisherWebHost.clear();
    // Without a host there is no address at all, rather than one with an empty host part.
    EXPECT_EQ(Screen_Settings::ChildrenPrivacyUrl(), "");
    Screen_Settings::PublisherWebHost = "example.org";
    EXPECT_EQ(Screen_Settings::ChildrenPrivacyUrl(), "https://example.org/pro/ChildrenPrivacyPolicy.html");
    Screen_Settings::PublisherWebHost.clear();
}

TEST_F(ScreensTest, TheReviveCountdownShowsRoundedUpSecondsThenFailsWithoutAContinue) {
    Config().Menus.TimeToAllowRevive = 5;
    int failedNoContinue = 0, continued = 0;
    auto f = TulvoSDK::GameManagerBase::OnLevelFailedNoContinue.Subscribe([&] { ++failedNoContinue; });
    auto c = TulvoSDK::GameManagerBase::OnLevelContinue.Subscribe([&] { ++continued; });
    menus->OpenMenuScreen("Screen_Revive");
    auto* revive = Screen<Screen_Revive>("Screen_Revive");
    EXPECT_EQ(revive->_reviveTime->GetText(), "5");
    EXPECT_EQ(revive->_levelNumber->GetText(), "关卡 1");
    // The first text is already there on opening; the loop adds a text when it differs from the
    // last one kept.
    std::vector<std::string> shown{"5"};
    // The limit of 360 frames ends the loop if the failure never comes; otherwise it stops at the
    // frame that raises it.
    for (int frame = 0; frame < 6 * 60 && failedNoContinue == 0; ++frame) {
        harness.Frames(1);
        if (shown.back() != revive->_reviveTime->GetText()) shown.push_back(revive->_reviveTime->GetText());
    }
    // Each number must show once and in order. A skipped second, or a text that jumps back, would
    // change this list.
    EXPECT_EQ(shown, (std::vector<std::string>{"5", "4", "3", "2", "1", "0"}));
    EXPECT_EQ(failedNoContinue, 1);
    revive->OnNoThanks();  // a late press fails nothing twice
    EXPECT_EQ(failedNoContinue, 1);
    EXPECT_EQ(continued, 0);
}

TEST_F(ScreensTest, ReviveContinuesTheLevelAndStopsTheCountdown) {
    int failed = 0, continued = 0;
    auto f = TulvoSDK::GameManagerBase::OnLevelFailedNoContinue.Subscribe([&] { ++failed; });
    auto c = TulvoSDK::GameManagerBase::OnLevelContinue.Subscribe([&] { ++continued; });
    menus->OpenMenuScreen("Screen_Revive");
    harness.Advance(1);
    Screen<Screen_Revive>("Screen_Revive")->Revive();
    // Runs past the whole allowed time after the revive. A countdown that was still going would
    // reach zero here and raise the failure.
    harness.Advance(Config().Menus.TimeToAllowRevive + 1);
    EXPECT_EQ(continued, 1);
    EXPECT_EQ(failed, 0);
    EXPECT_FALSE(IsOpen("Screen_Revive"));
}

TEST_F(ScreensTest, TheCompletedScreenClosesItselfAfterItsDelay) {
    float delay = Config().Menus.ScreenCompleted.DelayAfterLevelCompleteStars;
    menus->OpenMenuScreen("Screen_Completed");
    // Just short of the delay the screen must still be open.
    harness.Advance(delay - 0.1);
    EXPECT_TRUE(IsOpen("Screen_Completed"));
    // Brings the total to the delay plus 0.5 s, which covers the remaining 0.1 s and leaves time
    // for the screen to close.
    harness.Advance(0.6);
    EXPECT_FALSE(IsOpen("Screen_Completed"));
}

TEST_F(ScreensTest, ConfirmingTheExitOffAndroidOnlyClosesTheScreen) {
    // A static switch shared by all tests in the process, so it is put back to true at the end.
    Screen_ExitGame::RunsOnAndroid = false;
    // Set beforehand so that the check below proves the confirmation clears it.
    Kesh::GameCtrl::showExit = true;
    menus->OpenMenuScreen("Screen_ExitGame");
    Screen<Screen_ExitGame>("Screen_ExitGame")->OnsureBtnClick();
    harness.Advance(0.5);
    EXPECT_FALSE(IsOpen("Screen_ExitGame"));
    EXPECT_FALSE(Kesh::GameCtrl::showExit);
    ExpectLocks(false, false, false, false);
    EXPECT_FALSE(engine::Log::Contains("applicationExit"));
    Screen_ExitGame::RunsOnAndroid = true;
}

TEST_F(ScreensTest, TheRedPacketEntryHidesWithTheStartScreenOnlyAfterTheFirstLevel) {
    auto* start = Screen<Screen_Start>("Screen_Start");
    ASSERT_TRUE(IsOpen("Screen_Start"));
    TulvoSDK::GameManagerBase::OnLevelStarted.Raise();
    harness.Advance(0.5);
    EXPECT_FALSE(IsOpen("Screen_Start"));
    EXPECT_TRUE(start->hongbaoBtn->ActiveSelf());  // level 1: stays

    // The entry's rule reads the high score, so raising it to 2 stands for a player past the first
    // level.
    TulvoSDK::PlayerPrefManagerBase::SetHighScoreLevel(2);
    // The first start closed the screen; it has to be open again for the second start to hide it.
    menus->OpenMenuScreen("Screen_Start");
    TulvoSDK::GameManagerBase::OnLevelStarted.Raise();
    harness.Advance(0.5);
    EXPECT_FALSE(start->hongbaoBtn->ActiveSelf());
}

}  // namespace

TEST_F(ScreensTest, TheSettingsScreenMovesTheLoadMessageLowWhileItShows) {
    // The ad has to be ready before the screen opens, or there would be nothing to place.
    harness.Android().SetAdReady("load_msg", true);
    // Drops the calls made while the scene loaded, so that the single openYsAd counted below
    // belongs to this screen.
    harness.Android().ClearCalls();
    menus->OpenMenuScreen("Screen_Settings");
    harness.Advance(0.1);
    auto opened = harness.Android().CallsTo("openYsAd");
    ASSERT_EQ(opened.size(), 1u);
    EXPECT_EQ(opened[0].ArgText(0), "load_msg");
    // The low anchor: 960 x 320, its bottom-centre pivot 40 units above the canvas's bottom edge.
    EXPECT_EQ(opened[0].ArgText(1), "960");
    EXPECT_EQ(opened[0].ArgText(2), "320");
    EXPECT_EQ(opened[0].ArgText(3), "540");
    // The height is counted from the top: 1880 plus the 40 units below the pivot puts the canvas's
    // bottom edge at 1920.
    EXPECT_EQ(opened[0].ArgText(4), "1880");
    EXPECT_TRUE(Kesh::AD::isLoadMsgOpened);
    Screen<Screen_Settings>("Screen_Settings")->OnClose();
    harness.Advance(0.5);
    EXPECT_FALSE(IsOpen("Screen_Settings"));
    EXPECT_FALSE(Kesh::AD::isLoadMsgOpened);  // none showed before, so none shows after
    auto closed = harness.Android().CallsTo("closeAd");
    // Stops the test before back() is called on an empty list, which would be undefined.
    ASSERT_FALSE(closed.empty());
    EXPECT_EQ(closed.back().ArgText(0), "load_msg");
}

TEST_F(ScreensTest, QuickTapsOnTheHiddenButtonsOpenTheSdkDebugDialogs) {
    // Eight taps 0.5 s apart on the start screen's corner; a pause of 1.5 s after the fourth starts
    // the count again, so the dialog opens on the twelfth tap, once.
    std::vector<int> opensAfterTap;
    // The thirteenth tap shows that going on after the dialog has opened does not open a second
    // one.
    for (int tap = 1; tap <= 13; ++tap) {
        ASSERT_TRUE(harness.Tap("ScreenDebugButton")) << tap;
        // Counted right after the tap and before the time moves on, so each entry belongs to its
        // own tap.
        opensAfterTap.push_back(static_cast<int>(harness.Android().CallsTo("screenDebugDialog").size()));
        harness.Advance(tap == 4 ? 1.5 : 0.5);
    }
    // After the pause, tap 5 counts as the first again, so the eighth in a row is tap 12, at index
    // 11.
    EXPECT_EQ(opensAfterTap, (std::vector<int>{0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 1}));
    EXPECT_FALSE(harness.Android().CallsTo("screenDebugDialog")[0].isStatic);  // the activity's own function
    EXPECT_TRUE(engine::Log::Contains("===调用营销包"));

    // Ten on the settings screen's corner open the marketing dialog.
    menus->OpenMenuScreen("Screen_Settings");
    harness.Advance(0.5);
    for (int tap = 1; tap <= 10; ++tap) {
        ASSERT_TRUE(harness.Tap("MarketingDebugButton")) << tap;
        // The first nine taps must open nothing, so a threshold set too low fails as surely as one
        // set too high.
        EXPECT_EQ(harness.Android().CallsTo("showYXDebugDialog").size(), tap == 10 ? 1u : 0u) << tap;
        harness.Advance(0.5);
    }
}

TEST_F(ScreensTest, TheToolsPanelOnTheSettingsScreenShowsOnlyWithTheTestTools) {
    for (bool tools : {false, true}) {
        // Called by hand, since GoogleTest runs them once per test and each value of the switch
        // needs a fresh scene.
        TearDown();
        SetUp();
        // Set after the rebuild and before the opening, so the panel must read the switch no
        // earlier than when the screen opens.
        Kesh::GameTest::isEnabled = tools;
        menus->OpenMenuScreen("Screen_Settings");
        harness.Advance(0.5);
        EXPECT_EQ(harness.Find("ToolsLevelText") != nullptr, tools);
        EXPECT_EQ(harness.Find("ToolsLevelButton") != nullptr, tools);
        if (!tools) continue;
        ASSERT_TRUE(harness.Tap("ToolsLevelText"));
        ASSERT_TRUE(harness.Tap("ToolsLevelText"));
        auto* text = harness.Find("ToolsLevelText")->GetComponent<engine::Text>();
        EXPECT_EQ(text->GetText(), "3");
    }
}

TEST_F(ScreensTest, TheDailyRewardScreenMovesTheLoadMessageLowWhileItShows) {
    harness.Android().SetAdReady("load_msg", true);
    ASSERT_NE(menus->GetScreen("Screen_DailyReward"), nullptr);
    harness.Android().ClearCalls();
    menus->OpenMenuScreen("Screen_DailyReward");
    harness.Advance(0.1);
    auto opened = harness.Android().CallsTo("openYsAd");
    ASSERT_EQ(opened.size(), 1u);
    EXPECT_EQ(opened[0].ArgText(0), "load_msg");
    EXPECT_EQ(opened[0].ArgText(4), "1880");  // the low anchor
    // Closed through the menu manager instead of a method of the screen, so putting the message
    // back must work on this path too.
    menus->CloseMenuScreen("Screen_DailyReward");
    harness.Advance(1);
    EXPECT_FALSE(Kesh::AD::isLoadMsgOpened);
}
