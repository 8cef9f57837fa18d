// Playing levels of placeholder stages through the harness: stage order, events, the level-end chain
// and its delays, the saved keys, the special cases of the level list, and the guards of CompleteStage.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "content/scenes/DiaryContent.h"
#include "engine/core/Node.h"
#include "engine/core/SceneManager.h"
#include "engine/core/common/Log.h"
#include "engine/core/runtime/Time.h"
#include "engine/platform/storage/Prefs.h"
#include "environments/EnvironmentBase.h"
#include "environments/EnvironmentPlaceholders.h"
#include "framework/config/GameConfig.h"
#include "framework/managers/GameManagerBase.h"
#include "levelflow/camera/CameraManager.h"
#include "levelflow/level/LevelManager.h"
#include "levelflow/level/StageBase.h"
#include "meta/EnvironmentSaver.h"
#include "stages/PlaceholderTemplates.h"
#include "stages/dressing/DollMoveToEnvironment.h"
#include "stages/dressing/girl/ClothPiece.h"
#include "tests/support/GameHarness.h"

using engine::Node;
using TulvoSDK::eGameState;
using TulvoSDK::GameManagerBase;

namespace {

double Now() { return engine::Time::unscaledTime; }

// Records the level's events in order, with their times.
struct Recorder {
    struct Entry {
        std::string what;
        double at;
    };
    // Appended in the order the events are raised, so two events in the same frame still keep
    // their order here.
    std::vector<Entry> entries;
    // Declared after entries and so destroyed before it: the vector that the callbacks append to
    // outlives the subscriptions.
    std::vector<engine::Subscription> subs;

    Recorder() {
        // Each callback holds a copy of this lambda, and with it the address of this Recorder. A
        // moved or copied Recorder would not receive the events; they would still go to the
        // original.
        auto add = [this](std::string what) { entries.push_back({std::move(what), Now()}); };
        subs.push_back(LevelManager::OnStageActivated.Subscribe([add](eStages k) { add("activated " + EnumName(k)); }));
        subs.push_back(LevelManager::OnStageReadyToPass.Subscribe([add] { add("ready"); }));
        subs.push_back(LevelManager::OnStageChanged.Subscribe([add] { add("changed"); }));
        subs.push_back(LevelManager::OnEnvironmentStageSecond.Subscribe([add] { add("second"); }));
        subs.push_back(LevelManager::OnDogMove.Subscribe([add] { add("dog move"); }));
        subs.push_back(GameManagerBase::OnLevelCompleted.Subscribe([add] { add("completed"); }));
        subs.push_back(GameManagerBase::OnGameReset.Subscribe([add] { add("game reset"); }));
        subs.push_back(LevelManager::OnScreenShotCaptureCompleted.Subscribe(
            [add](engine::Handle<SnapshotPicture> saver, eEnvironments) {
                // Two labels keep a delivery with a picture apart from one without. Count compares
                // whole strings, so "handed over" does not include the empty ones.
                add(saver ? "handed over" : "handed over empty");
            }));
    }
    // Needs the complete label: "activated" alone counts nothing, while "activated Dressing"
    // counts that stage.
    int Count(const std::string& what) const {
        int n = 0;
        for (auto& e : entries) n += e.what == what;
        return n;
    }
    // Gives the time of the first matching entry and ignores repeats; -1 means the event was not
    // recorded.
    double TimeOf(const std::string& what) const {
        for (auto& e : entries)
            if (e.what == what) return e.at;
        return -1;
    }
    // Filters without reordering. A kind matches a whole label or its leading words up to a space,
    // so "handed" selects both "handed over" and "handed over empty". Kinds that overlap, such as
    // "handed" and "handed over", would list one entry twice.
    std::vector<std::string> Only(const std::vector<std::string>& kinds) const {
        std::vector<std::string> out;
        for (auto& e : entries)
            for (auto& k : kinds)
                if (e.what == k || e.what.rfind(k + " ", 0) == 0) out.push_back(e.what);
        return out;
    }
};

// Levels made of the stand-in stages only, whatever real stages are registered.
// Templates outlive a test, so the stand-ins are registered again in case another test replaced them.
void UsePlaceholderStages() {
    EnvironmentPlaceholders::Register();
    DiaryContent::Register();
    PlaceholderTemplates::Register();
    // The clear has to come before UseInConfig, or it would throw away the stage lists just
    // written.
    TulvoSDK::GameConfig::ClearForTests();
    PlaceholderTemplates::UseInConfig(*TulvoSDK::GameConfig::Instance());
}

class LevelFlow : public ::testing::Test {
protected:
    void SetUp() override { UsePlaceholderStages(); }
    // Some tests erase templates or replace stage lists in the shared config; clearing it keeps
    // those edits out of the next test.
    void TearDown() override { TulvoSDK::GameConfig::ClearForTests(); }

    LevelManager* Level() const { return LevelManager::Instance(); }
    GameManagerBase* Game() const { return GameManagerBase::Instance(); }

    // Loads "Main" as a returning player (no level built at entry), then builds `environment`.
    void StartAt(eEnvironments environment) {
        // Must be saved before the scene loads, because entering "Main" without it builds the
        // first level at once and the emptiness check below would fail.
        engine::Prefs::SetInt("HighScoreLevel", 2);
        harness.LoadScene("Main");
        ASSERT_TRUE(Level()->EnvironmentStages.empty());
        // The type is chosen before Init, which builds the stages of whichever environment is
        // active at that moment.
        Level()->ActiveEnvironmentType = environment;
        Level()->Init();
    }
    // Plays until the level is completed, tapping the first control on screen that moves it on;
    // false when that takes too long.
    static bool PlayToCompletion(GameHarness& h, Recorder& rec, double maxSeconds = 60) {
        // The limit is in game time, which moves on by the 0.2 s step of each pass: 60 s allows
        // roughly 300 passes.
        double until = Now() + maxSeconds;
        // Expects a Recorder with no earlier "completed" entry; with one the loop would end before
        // the first tap.
        while (rec.Count("completed") == 0) {
            if (Now() > until) return false;
            // The running stage's own controls first: the main scene has other nodes with these names.
            StageBase* stage = LevelManager::Instance() ? LevelManager::Instance()->CurrentStage() : nullptr;
            bool tapped = false;
            for (const char* name : {"Doll", "Dog", "ReadyButton"}) {
                // Looks only below the current stage's node, and taps by screen position because a
                // tap by name could land on another node of the same name.
                engine::Node* own = stage ? stage->GetNode()->FindDeep(name) : nullptr;
                if (own && own->ActiveInHierarchy()) {
                    h.TapAt(h.ScreenPointOf(*own));
                    tapped = true;
                    break;
                }
            }
            // Falls back to a search by name when the stage has no active control of its own,
            // stopping at the first name that accepts the tap. So a pass makes at most one
            // successful tap.
            if (!tapped)
                for (const char* name : {"NextButton", "Doll", "Dog", "ReadyButton"})
                    if (h.Tap(name)) break;
            // Time must pass even when nothing was tapped, both for running animations to finish
            // and for the deadline to be reached.
            h.Advance(0.2);
        }
        return true;
    }
    bool PlayToCompletion(Recorder& rec) { return PlayToCompletion(harness, rec); }
    void PressT(int times) {
        for (int i = 0; i < times; ++i) {
            harness.Key(engine::KeyCode::T);
            // The second after each press lets a delayed stage change finish before the next
            // press.
            harness.Advance(1);
        }
    }
    std::vector<std::string> ActivatedKinds(const Recorder& rec) const {
        std::vector<std::string> out;
        // Cuts off "activated ", which is 10 characters, so "activated Dressing" becomes
        // "Dressing".
        for (auto& e : rec.Only({"activated"})) out.push_back(e.substr(10));
        return out;
    }

    GameHarness harness;
};

// ---------------------------------------------------------------------------------------------------
// A whole first level, from the start to the diary

TEST_F(LevelFlow, FirstLevelPlaysFromTheStartToTheDiary) {
    // No HighScoreLevel is saved here, which is what makes this a first launch; StartAt would skip
    // that path.
    harness.LoadScene("Main");
    LevelManager* level = Level();
    ASSERT_NE(level, nullptr);
    // The first launch builds the first environment at once; the game starts with the doll tap.
    ASSERT_EQ(level->EnvironmentStages.size(), 3u);
    EXPECT_EQ(level->ActiveStage, eStages::DollSelection);
    EXPECT_EQ(Game()->GameState, eGameState::Idle);
    EXPECT_EQ(level->StageObjectCount(), 3u);

    // Created after the level was built, so the recorded list below starts with the doll
    // selection's "ready".
    Recorder rec;
    ASSERT_TRUE(harness.Tap("Doll"));
    EXPECT_EQ(Game()->GameState, eGameState::Playing);
    ASSERT_TRUE(PlayToCompletion(rec));
    double done = rec.TimeOf("completed");
    EXPECT_EQ(Game()->GameState, eGameState::Finished);
    EXPECT_EQ(harness.PrefInt("HighScoreLevel"), 2);

    auto* cameras = CameraManager::Instance();
    auto* levelComplete = cameras->GetCamera(CameraManager::eCameras::LevelCompleteCamera);
    EXPECT_EQ(engine::VirtualCamera::Live(), levelComplete);
    // The last pass of PlayToCompletion may already have added up to 0.2 s, so this lands about
    // 1.8 to 2.0 s after the completion: after the reset at 1.7 s and before the hand-over at 2.45
    // s, while the level still holds its snapshot.
    harness.Advance(1.8);  // past the level reset: the level-complete camera follows the snapshot
    ASSERT_NE(level->CurrentEnvironmentSaver(), nullptr);
    EXPECT_EQ(levelComplete->Follow(), level->CurrentEnvironmentSaver()->GetNode());
    harness.Advance(2.2);  // the rest of the chain, then the diary's carry of the picture
    EXPECT_EQ(rec.Only({"activated", "ready", "changed", "completed", "handed"}),
              (std::vector<std::string>{"ready", "changed", "activated Dressing", "ready", "changed",
                                        "activated Environment", "ready", "changed", "completed", "handed over"}));
    // The chain adds up to 0.7 + 1 + 0.25 + 0.5 = 2.45 s, with two frames at 60 per second, about
    // 0.033 s, of tolerance.
    EXPECT_NEAR(rec.TimeOf("handed over") - done, 2.45, 2.0 / 60);
    EXPECT_EQ(harness.PrefInt("UnlockedEnvironments"), 1);
    EXPECT_EQ(level->StageObjectCount(), 0u);
    EXPECT_EQ(engine::SceneManager::FindIncludingInactive("PlaceholderDressing"), nullptr);
    EXPECT_TRUE(level->EnvironmentStages.empty());
    // The diary's hand carries the picture into its memory, which resets the game.
    ASSERT_TRUE(harness.AdvanceUntil([&] { return Game()->GameState == eGameState::Idle; }, 6));
    EXPECT_GE(rec.TimeOf("game reset"), rec.TimeOf("handed over"));
}

TEST_F(LevelFlow, LevelEndChainRunsOnItsFixedDelays) {
    StartAt(eEnvironments::Summer);
    Recorder rec;
    std::vector<double> marks;
    // Recorder does not listen to OnPoolReturn, so the test subscribes to it separately.
    auto resetMark = LevelManager::OnPoolReturn.Subscribe([&] { marks.push_back(Now()); });
    harness.Key(engine::KeyCode::T);  // dressing
    harness.Key(engine::KeyCode::T);  // environment: the level ends
    ASSERT_EQ(rec.Count("completed"), 1);
    double done = rec.TimeOf("completed");
    // Drops whatever was raised during the two key presses, so that the marks hold only the
    // level-end chain.
    marks.clear();
    // The checks step around each delay: 1.6 s is before the reset at 1.7, 1.75 after it, 2.0
    // after the teardown at 1.95 and 2.5 after the hand-over at 2.45. Changing one step moves all
    // later ones.
    harness.Advance(1.6);
    EXPECT_TRUE(marks.empty());  // OnGameReset not yet
    EXPECT_EQ(Level()->StageObjectCount(), 2u);
    harness.Advance(0.15);
    ASSERT_EQ(marks.size(), 1u);  // OnGameReset raises OnPoolReturn
    EXPECT_NEAR(marks[0] - done, 1.7, 2.0 / 60);
    harness.Advance(0.25);
    EXPECT_EQ(Level()->StageObjectCount(), 0u);  // torn down at 1.95
    EXPECT_EQ(rec.Count("handed over empty"), 0);
    harness.Advance(0.5);
    EXPECT_EQ(rec.Count("handed over empty"), 1);  // no snapshot was taken: handed over empty
    EXPECT_NEAR(rec.TimeOf("handed over empty") - done, 2.45, 2.0 / 60);
}

// ---------------------------------------------------------------------------------------------------
// The cases of the level list

TEST_F(LevelFlow, SpecialCasesOfTheLevelList) {
    struct Case {
        eEnvironments environment;
        std::vector<std::string> activated;  // stages activated after the first, in order
        // A number of events, not a duration.
        int seconds;                         // OnEnvironmentStageSecond
        int changes;                         // OnStageChanged, one per completion
    };
    // A return to the environment raises OnEnvironmentStageSecond instead of a further activation,
    // but still counts as a change. Cafe therefore has one activation and three changes: dressing,
    // environment, environment again.
    const Case cases[] = {
        {eEnvironments::Summer, {"Environment"}, 0, 2},
        {eEnvironments::Cafe, {"Environment"}, 1, 3},  // a second place
        {eEnvironments::Cinema, {"Makeup", "Environment"}, 1, 4},
        // Shelter, whose level opens with the dog selection, plays through the real dog stages in DogLevelsTest.
        {eEnvironments::Park, {"Dressing", "Environment"}, 0, 3},  // the dog is dressed first, then the doll
        {eEnvironments::HomeDepression, {"Dressing"}, 1, 3},       // three completions, first stage the environment
        {eEnvironments::Park2, {"Environment"}, 0, 2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(EnumName(c.environment));
        GameHarness local;
        UsePlaceholderStages();
        engine::Prefs::SetInt("HighScoreLevel", 2);
        local.LoadScene("Main");
        // Subscribed before Init, yet the expected lists leave out the first stage: Init starts
        // that one without raising OnStageActivated.
        Recorder rec;
        Level()->ActiveEnvironmentType = c.environment;
        Level()->Init();
        // The lambda runs only when the assertion fails. It keeps at most 25 log lines: with 40
        // lines it starts at index 15.
        ASSERT_TRUE(PlayToCompletion(local, rec)) << [&] {
            std::string tail;  // the last log lines say where the level stalled
            auto lines = local.LogLines();
            for (size_t i = lines.size() > 25 ? lines.size() - 25 : 0; i < lines.size(); ++i) tail += lines[i] + "\n";
            return tail;
        }();
        EXPECT_EQ(ActivatedKinds(rec), c.activated);
        EXPECT_EQ(rec.Count("second"), c.seconds);
        EXPECT_EQ(rec.Count("changed"), c.changes);
        EXPECT_EQ(rec.Count("dog move"), c.environment == eEnvironments::Park ? 1 : 0);
        // Three seconds cover the whole 2.45 s chain, so the teardown is over when the objects are
        // counted.
        local.Advance(3);
        EXPECT_EQ(Level()->StageObjectCount(), 0u);
        EXPECT_EQ(engine::SceneManager::FindIncludingInactive("ShoppingItemsHandler"), nullptr);
    }
}

TEST_F(LevelFlow, FirstStageEnvironmentStartsWithoutACarry) {
    engine::Prefs::SetInt("HighScoreLevel", 2);
    harness.LoadScene("Main");
    // StartAt cannot be used here: it calls Init itself, and the event is raised during Init,
    // before a later subscription could hear it.
    std::vector<bool> moved;
    auto sub = DollMoveToEnvironment::OnDollMovedToEnvironment.Subscribe([&](bool second) { moved.push_back(second); });
    Level()->ActiveEnvironmentType = eEnvironments::HomeDepression;
    Level()->Init();
    // Comparing the whole vector also proves that the event came exactly once.
    EXPECT_EQ(moved, std::vector<bool>{false});
    EXPECT_EQ(engine::VirtualCamera::Live(),
              CameraManager::Instance()->GetCamera(CameraManager::eCameras::EnvironmentCamera));
    EXPECT_NE(Level()->ActiveEnvironment(), nullptr);
}

TEST_F(LevelFlow, FaceCoverSkipsTheMakeupRightAfterAndItsStageIsStillDestroyed) {
    StartAt(eEnvironments::PromNight);
    Recorder rec;
    Node* n = Node::Create("Mask");
    auto* mask = n->AddComponent<ClothPiece>();
    mask->_clothType = eClothTypes::Glasses;
    mask->HasFaceCover = true;
    // The mask has to be placed before the dressing is completed, since that completion decides
    // whether makeup follows.
    Level()->ClothPlaced(mask);
    harness.Key(engine::KeyCode::T);
    EXPECT_EQ(ActivatedKinds(rec), std::vector<std::string>{"Environment"});
    // Makeup leaves the play order, 3 stages down to 2, but its object was already built, so the
    // object count stays at 3. Teardown must go by the objects and not by the list, or the skipped
    // stage would remain in the scene.
    EXPECT_EQ(Level()->EnvironmentStages.size(), 2u);
    EXPECT_FALSE(mask->Enabled());  // worn pieces are frozen when a stage completes
    EXPECT_EQ(Level()->StageObjectCount(), 3u);
    harness.Key(engine::KeyCode::T);
    harness.Advance(3);
    EXPECT_EQ(engine::SceneManager::FindIncludingInactive("PlaceholderMakeup"), nullptr);
    EXPECT_EQ(Level()->StageObjectCount(), 0u);
}

TEST_F(LevelFlow, LeavingMakeupActivatesTheNextStageWhenTheDollIsBack) {
    StartAt(eEnvironments::Cinema);
    Recorder rec;
    harness.Key(engine::KeyCode::T);  // dressing -> makeup
    ASSERT_EQ(Level()->ActiveStage, eStages::Makeup);
    double left = Now();
    harness.Key(engine::KeyCode::T);  // makeup -> environment, after the doll's return
    // The active stage changes with the key press, while the activation event waits for the doll.
    // Code that needs the stage to be running has to wait for the event.
    EXPECT_EQ(Level()->ActiveStage, eStages::Environment);
    EXPECT_EQ(rec.Count("activated Environment"), 0);
    // Read from the config so that the test follows a change of the tween's duration.
    float reset = TulvoSDK::GameConfig::Instance()->Game.MakeupStage.DollResetTween.Duration;
    ASSERT_TRUE(harness.AdvanceUntil([&] { return rec.Count("activated Environment") == 1; }, 3));
    EXPECT_NEAR(rec.TimeOf("activated Environment") - left, reset, 3.0 / 60);
}

TEST_F(LevelFlow, LeavingTheDogDressingCarriesTheDog) {
    StartAt(eEnvironments::Vet);  // the vet's level starts with the dog dressing
    ASSERT_EQ(Level()->ActiveStage, eStages::DogDressing);
    ASSERT_NE(Level()->ActiveDogBase(), nullptr);
    Recorder rec;
    harness.Key(engine::KeyCode::T);
    // The order matters here: the dog's move is announced before the environment becomes active.
    EXPECT_EQ(rec.Only({"dog move", "activated"}), (std::vector<std::string>{"dog move", "activated Environment"}));
    // Checked with no Advance after the key press, so the dog must already stand at its new place.
    EXPECT_FLOAT_EQ(Level()->ActiveDogBase()->Position().x, -5.0f);
    EXPECT_EQ(CameraManager::Instance()->CameraTarget(), Level()->ActiveDogBase());
}

// ---------------------------------------------------------------------------------------------------
// Guards

TEST_F(LevelFlow, PlayerRequestsAreDroppedWhileLockedButInternalOnesWait) {
    StartAt(eEnvironments::Summer);
    Level()->LockInput();
    // A player's press under the lock is lost, not queued: after the unlock only the internal
    // request below takes effect, and the level moves on by one stage.
    harness.Key(engine::KeyCode::T);
    EXPECT_EQ(Level()->ActiveStage, eStages::Dressing);
    Level()->CompleteStage(eCompleteRequest::Internal);
    // Frames alone must not release the waiting request; only the unlock does.
    harness.Frames(3);
    EXPECT_EQ(Level()->ActiveStage, eStages::Dressing);
    EXPECT_TRUE(Level()->HasPendingCompletion());
    Level()->UnlockInput();
    harness.Frames(2);
    EXPECT_EQ(Level()->ActiveStage, eStages::Environment);
    EXPECT_FALSE(Level()->HasPendingCompletion());

    // A modal screen that locked input lets a request through.
    Level()->LockInput();
    // With this flag set the same key works despite the lock. The environment is the last stage
    // here, so the press completes the level.
    Level()->IsSettingsOpen = true;
    Recorder rec;
    harness.Key(engine::KeyCode::T);
    EXPECT_EQ(rec.Count("completed"), 1);
}

TEST_F(LevelFlow, OnePressCompletesOneStageAndALevelCompletesOnce) {
    StartAt(eEnvironments::Cafe);
    Recorder rec;
    harness.Key(engine::KeyCode::T);
    EXPECT_EQ(rec.Count("changed"), 1);                           // one press, one stage
    // Five requests in all, four presses and one internal, give three changes: the two after the
    // level's end are ignored.
    for (int i = 0; i < 3; ++i) harness.Key(engine::KeyCode::T);  // second place, end, then one too many
    Level()->CompleteStage(eCompleteRequest::Internal);
    EXPECT_EQ(rec.Count("changed"), 3);
    EXPECT_EQ(rec.Count("completed"), 1);
    // Up from 2 to 3: the surplus requests must not advance the saved level a second time.
    EXPECT_EQ(harness.PrefInt("HighScoreLevel"), 3);
    harness.Advance(3);
    EXPECT_EQ(rec.Count("handed over empty"), 1);
}

TEST_F(LevelFlow, DebugKeyBetweenLevelsAndBadStageNumbersAreIgnored) {
    StartAt(eEnvironments::Summer);
    harness.Key(engine::KeyCode::T);
    harness.Key(engine::KeyCode::T);
    // Waits out the level-end chain, after which the stage list is empty and no level is running.
    harness.Advance(3);
    ASSERT_TRUE(Level()->EnvironmentStages.empty());
    harness.Key(engine::KeyCode::T);
    EXPECT_TRUE(harness.LogContains("CompleteStage ignored: no level is running"));
    Level()->MyLevelComplate(7);
    EXPECT_TRUE(harness.LogContains("MyLevelComplate(7) ignored"));
    EXPECT_TRUE(Level()->EnvironmentStages.empty());
    // Starts from an empty list and ends in the environment, so this call gets a level running and
    // passes its first stage.
    Level()->MyLevelComplate(0);  // the test panel's path from Idle still works
    EXPECT_EQ(Level()->ActiveStage, eStages::Environment);
}

TEST_F(LevelFlow, RebuildingFirstTearsDownThePreviousStages) {
    StartAt(eEnvironments::Cinema);
    Level()->Init();
    // Gives the old stages a frame to disappear. Without the teardown, two builds of three stages
    // would leave six.
    harness.Frames(1);
    EXPECT_EQ(Level()->StageObjectCount(), 3u);
    // Counts in the scene itself, so leftovers that the manager no longer tracks would show up
    // too.
    EXPECT_EQ(engine::SceneManager::FindObjectsOfType<StageBase>(true).size(), 3u);
}

TEST_F(LevelFlow, MissingTemplatesAreLoggedAndSkipped) {
    engine::Prefs::SetInt("HighScoreLevel", 2);
    harness.LoadScene("Main");
    auto* config = TulvoSDK::GameConfig::Instance();
    // Both edits come after the scene load and before Init and Capture, which look the templates
    // up. PromNight has three stages, so two objects remain.
    config->Assets.Stages.erase(eStages::Makeup);
    config->Assets.EnvironmentSave = "NoSuchTemplate";
    Recorder rec;
    Level()->ActiveEnvironmentType = eEnvironments::PromNight;
    Level()->Init();
    EXPECT_TRUE(harness.LogContains("no template for Makeup"));
    EXPECT_EQ(Level()->StageObjectCount(), 2u);
    Level()->Capture();
    EXPECT_TRUE(harness.LogContains("no template \"NoSuchTemplate\""));
    // Enough presses for all three listed stages; one too many would not complete the level twice.
    PressT(3);
    EXPECT_EQ(rec.Count("completed"), 1);
    harness.Advance(3);
    // The failed capture does not stop the chain: the hand-over still happens, with an empty
    // handle.
    EXPECT_EQ(rec.Count("handed over empty"), 1);
}

TEST_F(LevelFlow, AHandedOverSnapshotIsNeverHandedOverAgain) {
    StartAt(eEnvironments::Summer);
    Recorder rec;
    harness.Key(engine::KeyCode::T);
    // Taken during the environment stage, before the press that ends the level, so the chain has a
    // picture to deliver.
    Level()->Capture();
    ASSERT_NE(Level()->CurrentEnvironmentSaver(), nullptr);
    harness.Key(engine::KeyCode::T);
    harness.Advance(3);
    EXPECT_EQ(rec.Count("handed over"), 1);
    EXPECT_EQ(Level()->CurrentEnvironmentSaver(), nullptr);
    // The next level ends without a capture: the diary gets nothing, not the old picture.
    Level()->ActiveEnvironmentType = eEnvironments::Pub;
    Level()->Init();
    PressT(2);
    harness.Advance(3);
    // The Recorder spans both levels, so 1 is the total: the second level added only the empty
    // hand-over.
    EXPECT_EQ(rec.Count("handed over"), 1);
    EXPECT_EQ(rec.Count("handed over empty"), 1);
}

TEST_F(LevelFlow, ReplayingLeavesUnlockedEnvironmentsAndTheLastSetsItTo31) {
    // Saved before the replay: finishing Summer must not lower 10 to that environment's own place.
    engine::Prefs::SetInt("UnlockedEnvironments", 10);
    StartAt(eEnvironments::Summer);
    harness.Key(engine::KeyCode::T);
    harness.Key(engine::KeyCode::T);
    harness.Advance(3);
    EXPECT_EQ(harness.PrefInt("UnlockedEnvironments"), 10);
    Level()->ActiveEnvironmentType = eEnvironments::MarriageProposal;
    Level()->Init();
    harness.Key(engine::KeyCode::T);
    harness.Key(engine::KeyCode::T);
    harness.Advance(3);
    EXPECT_EQ(harness.PrefInt("UnlockedEnvironments"), 31);
}

}  // namespace

TEST_F(LevelFlow, AStageListWithoutItsEnvironmentStageEndsAfterItsLastStage) {
    // Edited after SetUp has filled the config and before StartAt builds the level, so Init sees
    // the shortened list.
    TulvoSDK::GameConfig::Instance()->Assets.Environments[eEnvironments::College].EnvironmentStages = {
        eStages::DollSelection, eStages::Dressing};
    StartAt(eEnvironments::College);
    Recorder rec;
    // More completions than the two stages need, to show that the extra ones neither complete the
    // level again nor push the index past the list, whose last valid index is 1.
    for (int i = 0; i < 5; ++i) Level()->CompleteStage(eCompleteRequest::Internal);
    EXPECT_EQ(rec.Count("completed"), 1);
    EXPECT_LT(Level()->StageIndex(), 2);
    EXPECT_TRUE(harness.LogContains("College has no stage after Dressing"));
}
