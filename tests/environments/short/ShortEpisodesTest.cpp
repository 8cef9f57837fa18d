// The short episodes played end to end by the scripted player from the diary's memory, with a trace of
// what happened when: the environment made for the level and registered, the carry, the episode start
// DelayAutoInteraction after the arrival, each episode's own steps and timings, the next button ending
// the level through the stars and the capture (which undoes the ad layout), and a drawn frame when the
// last next button opens showing the environment, the figure at its place and the button.
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "content/autoplay/Autoplayer.h"
#include "engine/core/Node.h"
#include "engine/core/runtime/Time.h"
#include "engine/platform/storage/Prefs.h"
#include "engine/render/frame/Renderer.h"
#include "environments/EnvironmentBase.h"
#include "environments/InteractionZone.h"
#include "environments/StageEnvironments.h"
#include "environments/short/EnvironmentCafe.h"
#include "environments/short/EnvironmentCinema.h"
#include "framework/config/GameConfig.h"
#include "framework/managers/GameManagerBase.h"
#include "framework/prefs/PlayerPrefManagerBase.h"
#include "levelflow/buttons/NextStageButton.h"
#include "levelflow/level/LevelManager.h"
#include "stages/dressing/DollMoveToEnvironment.h"
#include "tests/support/GameHarness.h"

using engine::Node;

namespace {

// One frame at 60 per second, the unit of the timing tolerances: events are noticed once per
// frame, so measured gaps can be a frame or so off.
constexpr double Frame = 1.0 / 60.0;
double Now() { return engine::Time::time; }

// Whether hiding these renderers changes the frame: they are drawn and not covered.
bool Drawn(const std::vector<engine::SpriteRenderer*>& parts) {
    // Nothing to hide means nothing was drawn, so an object without renderers fails the check that
    // asked.
    if (parts.empty()) return false;
    int w = 0, h = 0;
    // Both pictures are taken without advancing the game between them, so a differing pixel can
    // come only from the hidden renderers. If something covers them completely, the pictures match
    // and the result is false.
    engine::Renderer::RenderFrame();
    auto shown = engine::Renderer::ReadPixels(w, h);
    for (auto* p : parts) p->SetEnabled(false);
    engine::Renderer::RenderFrame();
    auto hidden = engine::Renderer::ReadPixels(w, h);
    for (auto* p : parts) p->SetEnabled(true);
    return shown != hidden;
}

// Filled by the event subscriptions and the per-frame hooks while the level runs, then read by the
// checks after it has ended. The checks therefore work on recorded times and flags, not on live
// nodes.
struct Trace {
    std::map<std::string, double> at;        // the first time of each mark
    std::map<std::string, double> lastSeen;  // nodes: the last frame they were active
    std::map<std::string, int> showings;     // nodes: how often they were switched on
    std::map<std::string, bool> was;
    EnvironmentBase* environment = nullptr;  // while the level runs; gone with it
    std::vector<double> arrivals;
    // Keeps the first time and ignores repeats, so a mark can be set on every frame its condition
    // holds.
    void Mark(const std::string& what) {
        if (!at.contains(what)) at[what] = Now();
    }
    // Gives -1 for a mark that was never set; game time is not negative, so EXPECT_GE(At(x), 0)
    // reads as "x happened".
    double At(const std::string& what) const { return at.contains(what) ? at.at(what) : -1; }
    double Last(const std::string& what) const { return lastSeen.contains(what) ? lastSeen.at(what) : -1; }
    int Showings(const std::string& what) const { return showings.contains(what) ? showings.at(what) : 0; }
    // An unknown name fails the test by itself. Otherwise an EXPECT_FALSE would pass for a step
    // the episode never reached.
    bool Was(const std::string& what) const {
        if (!was.contains(what)) ADD_FAILURE() << "never noted: " << what;
        return was.contains(what) && was.at(what);
    }
    // Notes when a node of the environment is on.
    void Watch(const std::string& name) {
        Node* node = environment ? environment->GetNode()->FindDeep(name) : nullptr;
        // Falls back to the doll, since a prop can leave the environment's tree: the cafe table is
        // parented to the doll base while it is carried.
        if (!node && environment)
            if (auto* level = LevelManager::Instance(); level && level->ActiveDollBase())
                node = level->ActiveDollBase()->FindDeep(name);
        bool on = node && node->ActiveInHierarchy();
        if (on) {
            Mark(name);
            lastSeen[name] = Now();
            // Must run before `was` is updated below, as it compares with the previous frame. A
            // node already on at the first look counts as one showing, because a missing entry
            // reads as false.
            if (!was[name]) ++showings[name];
        }
        was[name] = on;
    }
};

// One row of the table in the test below. `everyFrame` may be empty and is tested before the call;
// `check` is called without a test, so each row needs one.
struct Episode {
    eEnvironments environment;
    std::vector<std::string> watched;  // nodes whose showings the checks read
    std::function<void(Trace&)> everyFrame;
    std::function<void(const Trace&)> check;
};

// The config is cleared on both sides of a test, so values loaded or changed elsewhere neither
// leak in nor out.
class ShortEpisodesTest : public ::testing::Test {
protected:
    void SetUp() override { TulvoSDK::GameConfig::ClearForTests(); }
    void TearDown() override { TulvoSDK::GameConfig::ClearForTests(); }

    // Plays the episode's level from its diary memory; `trace` holds what happened.
    void Play(GameHarness& h, const Episode& e, Trace& trace) {
        // The saved values must be in place before Main loads, since they decide which level and
        // environment it starts.
        engine::Prefs::SetInt("HighScoreLevel", 2);
        engine::Prefs::SetInt("UnlockedEnvironments", static_cast<int>(e.environment));
        h.LoadScene("Main");
        std::vector<engine::Subscription> subs;
        subs.push_back(StageEnvironments::OnEnvironmentStage.Subscribe([&] {
            trace.Mark("stage");
            // The environment is picked up inside the stage event; until then the per-frame code
            // below has nothing to look at.
            trace.environment = LevelManager::Instance()->ActiveEnvironment();
            Node* parent = trace.environment ? trace.environment->GetNode()->Parent() : nullptr;
            trace.was["made under the stage"] = parent && parent->GetComponent<StageEnvironments>();
        }));
        subs.push_back(
            DollMoveToEnvironment::OnDollMovedToEnvironment.Subscribe([&](bool) { trace.arrivals.push_back(Now()); }));
        subs.push_back(EnvironmentBase::OnEnvironmentActions.Subscribe([&] { trace.Mark("actions"); }));
        // Overwrites instead of using Mark, so the last selection counts; the shelter's button
        // delay is measured from it.
        subs.push_back(EnvironmentBase::OnObjectSelected.Subscribe([&] { trace.at["selected"] = Now(); }));
        subs.push_back(LevelManager::OnEnvironmentStageSecond.Subscribe([&] { trace.Mark("second"); }));
        subs.push_back(NextStageButton::OnCaptureClick.Subscribe([&] { trace.Mark("capture"); }));
        subs.push_back(TulvoSDK::GameManagerBase::OnLevelCompleted.Subscribe([&] { trace.Mark("completed"); }));
        Autoplayer player(1);
        bool drawnChecked = false;
        // Tells whether the environment still exists, which the raw pointer in the trace cannot.
        // `made` lets it be taken once, so it is not taken again from a pointer to a destroyed
        // object.
        engine::Handle<EnvironmentBase> alive;
        bool made = false;
        ASSERT_TRUE(h.AdvanceUntil(
            [&] {
                if (trace.environment && !made) {
                    alive = trace.environment;
                    made = true;
                }
                if (alive && !trace.at.contains("completed")) {
                    // The order matters: nodes are watched first and the last button next, so a
                    // mark set in this frame already equals Now() when `everyFrame` compares the
                    // two.
                    for (const auto& name : e.watched) trace.Watch(name);
                    CheckLastButton(trace, drawnChecked);
                    if (e.everyFrame) e.everyFrame(trace);
                    // Looks strictly later than the capture's own time, when the layout has been
                    // undone: the place is back at scale 1 and the next button at 0.
                    if (trace.at.contains("capture") && !trace.at.contains("layout undone") &&
                        Now() > trace.At("capture")) {
                        EnvironmentBase& env = *trace.environment;
                        Node* place = env.HasSecondPlace ? env.CameraTargetPosSecond.Get() : env.CameraTargetPos.Get();
                        EXPECT_EQ(place->LocalScale(), glm::vec3(1));
                        EXPECT_EQ(env.NextButton->LocalScale(), glm::vec3(0));
                        trace.Mark("layout undone");
                    }
                }
                return player.Finished();
            },
            240));
        EXPECT_TRUE(player.Succeeded());
        // The level is over, so the pointer is dropped before the checks get the trace.
        trace.environment = nullptr;
    }

    // The last next button: shown with the ad layout, and drawn with the environment and the figure.
    void CheckLastButton(Trace& trace, bool& checked) {
        EnvironmentBase& env = *trace.environment;
        auto* level = LevelManager::Instance();
        Node* button = env.NextButton.Get();
        // With a second place the next button opens twice, and the first opening merely leads on
        // to the carry. It counts as the last one when there is no second place or the level has
        // reached it.
        bool last = !env.HasSecondPlace || level->IsSecond();
        if (checked || !last || !button || !button->ActiveInHierarchy() ||
            !button->GetComponent<NextStageButton>()->IsOpen())
            return;
        // Set before the assertions, which leave the function on failure, so a fault is reported
        // once and the costly double rendering is not repeated every frame.
        checked = true;
        trace.Mark("last button");
        Node* stand = env.HasSecondPlace ? env.CameraTargetPosSecond.Get() : env.CameraTargetPos.Get();
        Node* place = env.HasSecondPlace ? env.DollTargetPosSecond.Get() : env.DollTargetPos.Get();
        // Guards Child(0) below: the figure is expected as the first child of its place.
        ASSERT_GT(place->ChildCount(), 0u) << "no figure at " << place->Name();
        Node* backdrop = stand->FindChild(env.HasSecondPlace ? "Backdrop Second" : "Backdrop");
        ASSERT_NE(backdrop, nullptr);
        EXPECT_TRUE(Drawn({backdrop->GetComponent<engine::SpriteRenderer>()})) << "the environment";
        EXPECT_TRUE(Drawn(place->Child(0)->GetComponentsInChildren<engine::SpriteRenderer>())) << "the figure";
        EXPECT_TRUE(Drawn({button->GetComponent<engine::SpriteRenderer>()})) << "the next button";
    }
};

const TulvoSDK::GameConfig& Config() { return *TulvoSDK::GameConfig::Instance(); }
// Read from the config at each use, so the expected times follow the configured delay instead of a
// copied number.
float Delay() { return Config().Game.EnvironmentStage.DelayAutoInteraction; }

TEST_F(ShortEpisodesTest, EachEpisodePlaysItsOwnStepsAndEndsTheLevel) {
    const Episode episodes[] = {
        {eEnvironments::College,
         {"College Bubbles 0", "College Bubbles 2", "NextButton"},
         {},
         [](const Trace& t) {
             // The button must wait for both: after bubble 2 has appeared, and within two frames
             // of the last frame bubble 0 was on.
             EXPECT_GT(t.At("NextButton"), t.At("College Bubbles 2"));
             EXPECT_NEAR(t.At("NextButton"), t.Last("College Bubbles 0"), 2 * Frame);  // when bubble 0 has shrunk
         }},
        {eEnvironments::Cafe,
         {"Cafe Table", "Cafe Goodbye Bubbles 0", "Cafe Second Bubbles 0", "Cafe Second Bubbles 1", "NextButton"},
         [](Trace& t) {
             auto* cafe = static_cast<EnvironmentCafe*>(t.environment);
             Node* table = cafe->_table.Get();
             // Taken once, between the first and second arrival, while the table should still
             // stand at the first place.
             if (t.arrivals.size() == 1 && !t.at.contains("table at first")) {
                 t.Mark("table at first");
                 t.was["table on at first"] = table->ActiveInHierarchy();
             }
             if (t.at.contains("second") && !t.at.contains("table carried"))
                 if (table->Parent() == LevelManager::Instance()->ActiveDollBase()) t.Mark("table carried");
             // True just in the frame the bubble is first seen, which fixes the moment the table
             // is measured: its slide must be over by then.
             if (t.At("Cafe Second Bubbles 0") == Now())
                 t.was["table at its spot"] = glm::distance(table->Position(), cafe->_tableTarget->Position()) < 1e-3f;
             if (t.arrivals.size() == 2 && t.At("last button") == Now())
                 t.was["button beside the second place"] =
                     std::abs(cafe->NextButton->Position().x - cafe->CameraTargetPosSecond->Position().x) < 1e-3f;
         },
         [](const Trace& t) {
             // Stops here if the second arrival is missing, since arrivals[1] is read below.
             ASSERT_EQ(t.arrivals.size(), 2u);
             EXPECT_TRUE(t.Was("table on at first"));
             EXPECT_GE(t.At("table carried"), 0);
             double goodbye = t.At("Cafe Goodbye Bubbles 0");
             EXPECT_GE(goodbye, t.At("second"));
             EXPECT_LT(goodbye, t.arrivals[1]);  // during the carry
             EXPECT_TRUE(t.Was("table at its spot"));
             // the start delay, the table's 1 s slide, DelayAfterTable 0.5 s, then the next update
             EXPECT_NEAR(t.At("Cafe Second Bubbles 0") - t.arrivals[1], Delay() + 1.0 + 0.5, 4 * Frame);
             // Uses "last button" because the "NextButton" mark keeps the first opening, the one
             // at the first place.
             EXPECT_NEAR(t.At("last button"), t.Last("Cafe Second Bubbles 0"), 2 * Frame);
             EXPECT_TRUE(t.Was("button beside the second place"));
         }},
        {eEnvironments::Cinema,
         {"Cinema Before Corn Bubbles 1", "Cinema After Corn Bubbles 0", "NextButton"},
         [](Trace& t) {
             auto* cinema = static_cast<EnvironmentCinema*>(t.environment);
             if (t.arrivals.size() == 1 && !t.at.contains("sounds at first")) {
                 t.Mark("sounds at first");
                 t.was["popcorn at first"] = cinema->_popcornSource->Enabled();
                 t.was["shutter at first"] = cinema->_shutter->Enabled();
             }
             // Waits 0.1 s beyond the start delay so the switch has happened. The values are
             // rewritten every frame, so the check sees the state of the final one.
             if (t.arrivals.size() == 2 && Now() > t.arrivals[1] + Delay() + 0.1) {
                 t.was["popcorn at second"] = cinema->_popcornSource->Enabled();
                 t.was["shutter at second"] = cinema->_shutter->Enabled();
             }
             // The spotlights pulse between 1 and 0.9 once they have faded in.
             if (t.arrivals.size() == 2 && Now() > t.arrivals[1] + Delay() + 3.4) {
                 float a = cinema->_spotlight[0]->GetColor().a;
                 t.was["spot low"] = t.was["spot low"] || a < 0.93f;
                 t.was["spot high"] = t.was["spot high"] || a > 0.97f;
                 t.was["spot in range"] = !t.was.contains("spot out") && a >= 0.9f - 1e-3f && a <= 1 + 1e-3f;
                 if (!t.was["spot in range"]) t.was["spot out"] = true;
             }
         },
         [](const Trace& t) {
             ASSERT_EQ(t.arrivals.size(), 2u);
             // One showing in the whole level, after the first next button appeared and before the
             // second arrival: the bubble must not come back at the second place.
             EXPECT_EQ(t.Showings("Cinema After Corn Bubbles 0"), 1);
             EXPECT_LT(t.At("Cinema After Corn Bubbles 0"), t.arrivals[1]);  // at the first next button only
             EXPECT_GT(t.At("Cinema After Corn Bubbles 0"), t.At("NextButton"));
             EXPECT_TRUE(t.Was("popcorn at first"));
             EXPECT_FALSE(t.Was("shutter at first"));
             EXPECT_FALSE(t.Was("popcorn at second"));
             EXPECT_TRUE(t.Was("shutter at second"));
             EXPECT_NEAR(t.At("last button") - t.arrivals[1], Delay() + 2.0, 4 * Frame);  // CompleteDelay
         }},
        {eEnvironments::Shelter,
         {"NextButton"},
         [](Trace& t) {
             // Reads the zones once, at the episode start; zone i must be on exactly when i is the
             // saved dog.
             if (t.at.contains("actions") && !t.at.contains("zones read")) {
                 t.Mark("zones read");
                 int dog = TulvoSDK::PlayerPrefManagerBase::SelectedDog();
                 for (size_t i = 0; i < t.environment->InteractionZones.size(); ++i)
                     t.was["zone " + std::to_string(i) + " right"] =
                         t.environment->InteractionZones[i]->GetNode()->ActiveSelf() == (static_cast<int>(i) == dog);
             }
         },
         [](const Trace& t) {
             for (int i = 0; i < 3; ++i) EXPECT_TRUE(t.Was("zone " + std::to_string(i) + " right")) << i;
             EXPECT_NEAR(t.At("NextButton") - t.At("selected"), 1.5, 2 * Frame);
         }},
        {eEnvironments::Park2,
         {"Park2 Bubbles 0", "NextButton"},
         [](Trace& t) {
             // Measured in the frame the button first shows, when the doll's place must already
             // have reached the walk target.
             if (t.At("NextButton") == Now()) {
                 Node* place = t.environment->DollTargetPos.Get();
                 Node* target = t.environment->GetNode()->FindDeep("Walk Target");
                 t.was["walked"] = glm::distance(place->LocalPosition(), target->LocalPosition()) < 1e-3f;
             }
         },
         [](const Trace& t) {
             EXPECT_TRUE(t.Was("walked"));
             // From the last frame of bubble 0 the button waits for the walk and the completion
             // delay. A walk of 1 s and a delay of 0.5 s, for example, would give 1.15 + 0.5 =
             // 1.65 s.
             double walk = Config().Game.DollMoveTween.Duration;
             EXPECT_NEAR(t.At("NextButton") - t.Last("Park2 Bubbles 0"),
                         walk * 1.15 + Config().Game.EnvironmentStage.DelayToCompleteButton, 3 * Frame);
         }},
    };
    for (const Episode& e : episodes) {
        SCOPED_TRACE(EnumName(e.environment));
        // A new harness and trace per episode, so no marks or arrivals carry over from the
        // previous row.
        GameHarness h;
        Trace trace;
        Play(h, e, trace);
        EXPECT_TRUE(trace.was["made under the stage"]);
        // Must hold before arrivals[0] is read in the next check.
        ASSERT_FALSE(trace.arrivals.empty());
        EXPECT_NEAR(trace.At("actions") - trace.arrivals[0], Delay(), 2 * Frame);
        EXPECT_GE(trace.At("last button"), 0);
        EXPECT_GE(trace.At("layout undone"), 0);
        EXPECT_GT(trace.At("completed"), trace.At("capture"));
        e.check(trace);
    }
}

}  // namespace
