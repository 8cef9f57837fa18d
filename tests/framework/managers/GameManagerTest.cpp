/*
 * Checks the game's state machine: the state and events of each transition, and its effect on the
 * saved level, screens, haptics and statistics log. The fixture stores a level before it builds
 * the managers, because they read it as they wake, and then records event names in the order
 * raised. The last test does without that fixture and resets the engine for each saved value, so
 * that newly built managers read every one.
 */
#include <filesystem>
#include <fstream>
#include <limits>

#include "engine/core/runtime/Time.h"
#include "framework/audio/HapticManager.h"
#include "framework/managers/GameManager.h"
#include "framework/prefs/PlayerPrefManager.h"
#include "framework/screens/ScreenBase.h"
#include "framework/screens/ScreenRefs.h"
#include "tests/framework/FrameworkTestScene.h"

using namespace engine;
using namespace TulvoSDK;

namespace {

class GameManagerTest : public FrameworkTest {
protected:
    void SetUp() override {
        FrameworkTest::SetUp();
        Prefs::SetInt("HighScoreLevel", 4);
        m = BuildManagers();
        game = m.gameManager;
        std::vector<Subscription> subs;
        // Makes a callback that appends the given name to events. It keeps the pointer and not a
        // copy of the text, which suits the string literals passed below.
        auto record = [this](const char* name) { return [this, name] { events.push_back(name); }; };
        subscriptions.push_back(GameManagerBase::OnGameReset.Subscribe(record("Reset")));
        subscriptions.push_back(GameManagerBase::OnLevelLoaded.Subscribe(record("Loaded")));
        subscriptions.push_back(GameManagerBase::OnLevelStarted.Subscribe(record("Started")));
        subscriptions.push_back(GameManagerBase::OnLevelCompleted.Subscribe(record("Completed")));
        subscriptions.push_back(GameManagerBase::OnLevelContinue.Subscribe(record("Continue")));
        subscriptions.push_back(GameManagerBase::OnLevelFailed.Subscribe(record("Failed")));
        subscriptions.push_back(GameManagerBase::OnLevelFailedNoContinue.Subscribe(record("FailedNoContinue")));
    }
    void TearDown() override {
        // The events are static and the callbacks hold this fixture, so the subscriptions go first
        // and nothing raised during the base teardown is recorded.
        subscriptions.clear();
        FrameworkTest::TearDown();
    }
    // A registered screen, inactive until opened.
    ScreenBase* AddScreen(const std::string& name) {
        Node* node = Node::Create(name);
        auto* screen = node->AddComponent<ScreenBase>();
        m.screenRefs->AddScreen(name, screen);
        // Hidden after registration, so a test can take an active node as the sign that the game
        // opened the screen.
        node->SetActive(false);
        return screen;
    }

    FrameworkManagers m;
    GameManager* game = nullptr;
    std::vector<std::string> events;
    std::vector<Subscription> subscriptions;
};

TEST_F(GameManagerTest, WakesIdleAtTheSavedLevel) {
    EXPECT_EQ(game->GameState, eGameState::Idle);
    EXPECT_EQ(m.playerPrefManager->CurrentLevel(), 4);
    EXPECT_TRUE(Log::Contains("CurrentLevel=>4"));
    // The fixture subscribes after the managers have woken and still sees Loaded, because it is
    // raised on the first frame.
    Engine::Step();  // first frame
    EXPECT_EQ(events, (std::vector<std::string>{"Loaded"}));
}

TEST_F(GameManagerTest, EachTransitionSetsItsStateAndRaisesItsEvent) {
    // The cases share one game and run in order, each from the state the one before it left.
    struct Case {
        const char* name;
        std::function<void()> act;
        eGameState state;
        std::vector<std::string> raised;
    };
    // The continue counter decides between the two game-over cases: 0 gives GamePreOver with
    // Failed, while 1, equal to the shipped MaxContinueAmount, gives GameOver with
    // FailedNoContinue. Each sets the counter itself, so earlier cases have no say in it. A reset
    // must raise Reset before Loaded.
    std::vector<Case> cases = {
        {"start", [this] { game->StartGame(); }, eGameState::Playing, {"Started"}},
        {"complete", [this] { game->LevelCompleted(); }, eGameState::Finished, {"Completed"}},
        {"continue", [this] { game->LevelContinue(); }, eGameState::Playing, {"Continue"}},
        {"game over with a continue left",
         [this] { game->CurrentContinueAmount = 0, game->GameOver(false); },
         eGameState::GamePreOver,
         {"Failed"}},
        {"game over after a continue",
         [this] { game->CurrentContinueAmount = 1, game->GameOver(false); },
         eGameState::GameOver,
         {"FailedNoContinue"}},
        {"reset", [this] { game->ResetGame(); }, eGameState::Idle, {"Reset", "Loaded"}},
    };
    for (const auto& c : cases) {
        // Leaves only this transition's events for the comparison below.
        events.clear();
        c.act();
        EXPECT_EQ(game->GameState, c.state) << c.name;
        EXPECT_EQ(events, c.raised) << c.name;
    }
}

TEST_F(GameManagerTest, NoContinueOpensTheFailScreenUnlessTheReviveScreenIsStillOpen) {
    auto* revive = AddScreen("Screen_Revive");
    auto* fail = AddScreen("Screen_Fail");
    revive->Open();
    game->GameOver(true);
    EXPECT_EQ(game->GameState, eGameState::Idle);  // reset instead
    EXPECT_FALSE(fail->GetNode()->ActiveSelf());

    // Switched off directly and not through Close, so no fade has to run before the second
    // GameOver.
    revive->GetNode()->SetActive(false);
    game->GameOver(true);
    EXPECT_EQ(game->GameState, eGameState::GameOver);
    EXPECT_TRUE(fail->GetNode()->ActiveSelf());
}

TEST_F(GameManagerTest, StartAndCompleteSendTheLevelStatistics) {
    struct Case {
        double seconds;
        const char* reported;
    };
    // Time is sent in whole seconds held within 0 and 300: 12.4 gives 12, 600 gives 300, and -5, a
    // clock that went backwards, gives 0.
    for (auto c : std::vector<Case>{{12.4, "time:12"}, {600, "time:300"}, {-5, "time:0"}}) {
        // Without this, lines from the case before could satisfy the Contains checks.
        Log::Clear();
        Clock::SetElapsedForTests(1000);
        game->StartGame();
        // The level started at 1000, so the difference between the two clock settings is the time
        // played.
        Clock::SetElapsedForTests(1000 + c.seconds);
        game->LevelCompleted();
        EXPECT_TRUE(Log::Contains("=======> Level_Enter ")) << c.seconds;
        EXPECT_TRUE(Log::Contains("self_Start - level:")) << c.seconds;
        EXPECT_TRUE(Log::Contains("=======> Level_Succ ")) << c.seconds;
        EXPECT_TRUE(Log::Contains(c.reported)) << c.seconds;
    }
}

TEST_F(GameManagerTest, CompletingALevelMovesTheLevelOnWithSuccessHapticAndScreen) {
    auto* completed = AddScreen("Screen_Completed");
    game->StartGame();
    game->LevelCompleted();
    // The fixture saved level 4, so completion gives 5, both in the manager and in the stored
    // preference.
    EXPECT_EQ(m.playerPrefManager->CurrentLevel(), 5);
    EXPECT_EQ(Prefs::GetInt("HighScoreLevel", 0), 5);
    EXPECT_TRUE(completed->GetNode()->ActiveSelf());
    EXPECT_EQ(m.hapticManager->Played(), (std::vector<HapticTypes>{HapticTypes::Success}));
    EXPECT_TRUE(Log::Contains("Minimission Complete"));
}

TEST_F(GameManagerTest, ResetRestoresTheTimeScale) {
    Time::timeScale = 0;
    game->ResetGame();
    EXPECT_EQ(Time::timeScale, 1);
}

}  // namespace

// The level number counts on after the last diary memory, so a high saved level (33 once every memory
// and one more level are played, 99 later) starts there; below 1 or of the wrong type starts at 1; and
// the count never overflows nor saves a level outside what it reads.
TEST_F(FrameworkTest, ASavedLevelStartsWithinTheLevelsAndCompletingItSavesTheNext) {
    // The greatest int has no successor, so completing this level must leave the number as it is.
    constexpr int Top = std::numeric_limits<int>::max();
    struct Case {
        const char* saved;  // the file's "HighScoreLevel"
        int level;
        // True when the stored value can't be read as an int and the old file is expected under
        // the ending ".corrupt-1".
        bool keptAside;
        int next;  // the level and the saved "HighScoreLevel" once it is completed
    };
    // -4 is a proper int that is merely out of range, so it starts at 1 with no file kept aside.
    // The quoted "7" is text and 1e300 doesn't fit an int, so both start at 1 with one.
    const Case cases[] = {{"33", 33, false, 34}, {"99", 99, false, 100},          {"0", 1, false, 2},
                          {"-4", 1, false, 2},   {"2147483647", Top, false, Top}, {"\"7\"", 1, true, 2},
                          {"1e300", 1, true, 2}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.saved);
        engine::Engine::ResetForTests();
        // Clears what an earlier case kept aside; otherwise the file from the "7" case would pass
        // for the one that 1e300 must produce.
        std::filesystem::remove(Prefs::FilePath() + ".corrupt-1");
        std::ofstream(Prefs::FilePath()) << "{\"HighScoreLevel\": " << c.saved << "}";
        // Has to come after the file is written and before the managers are built, since they take
        // the level from the loaded preferences.
        Prefs::Reload();
        auto managers = BuildManagers();
        EXPECT_EQ(managers.playerPrefManager->CurrentLevel(), c.level);
        EXPECT_EQ(std::filesystem::exists(Prefs::FilePath() + ".corrupt-1"), c.keptAside);
        managers.gameManager->LevelCompleted();
        EXPECT_EQ(managers.playerPrefManager->CurrentLevel(), c.next);
        EXPECT_EQ(Prefs::GetInt("HighScoreLevel", 0), c.next);
    }
}
