// The amusement park played through the harness: the carousel with the doll on her horse, the panel
// and the transition that swaps each sub-stage at its peak, the duck shooting (the starter, bombs by
// BombProb, shots at the last moment and on frozen ducks, the bubbles and the prize bear), the photo
// cutouts (the doll as the girl, the swipe threshold, one change at a time, one next button) and the
// park's own next button.
#include <gtest/gtest.h>

#include <algorithm>
#include <glm/geometric.hpp>

#include "content/episodes/outdoors/AmusementParkContent.h"
#include "content/moves/EnvironmentMoves.h"
#include "engine/core/Node.h"
#include "engine/core/runtime/Time.h"
#include "engine/render/SpriteRenderer.h"
#include "environments/amusementpark/AmusementParkCarouselStage.h"
#include "environments/amusementpark/AmusementParkCutout.h"
#include "environments/amusementpark/AmusementParkCutoutStage.h"
#include "environments/amusementpark/AmusementParkDuck.h"
#include "environments/amusementpark/AmusementParkDuckStage.h"
#include "environments/amusementpark/AmusementParkDuckStarter.h"
#include "environments/amusementpark/AmusementParkNextButton.h"
#include "environments/amusementpark/EnvironmentAmusementPark.h"
#include "framework/config/GameConfig.h"
#include "framework/managers/GameManagerBase.h"
#include "framework/prefs/PlayerPrefManager.h"
#include "levelflow/buttons/MinistepContinueButton.h"
#include "levelflow/camera/TransitionController.h"
#include "levelflow/helpers/PopupSpawner.h"
#include "levelflow/level/LevelManager.h"
#include "levelflow/level/MiniStepManager.h"
#include "tests/environments/EpisodePlay.h"
#include "tests/support/PlayMoves.h"

using engine::Node;

namespace {

double Now() { return engine::Time::time; }

// Returns the live configuration by reference, so a test's assignment changes the running game's
// tuning and has to be undone afterwards.
AmusementParkVars& Vars() { return TulvoSDK::GameConfig::Instance()->Environments.AmusementPark; }

int Coins() { return TulvoSDK::PlayerPrefManager::Instance()->MidLevelCoins(); }

// Brings each test to the start of the park's episode and offers steps that build on each other:
// PlayToDucks passes the carousel, StartDucks also tips the starter, and PlayToCutouts plays a
// short duck round on top. The counters run from the set-up on and are not reset between steps, so
// tests compare either totals or differences.
class AmusementPark : public ::testing::Test {
protected:
    void SetUp() override {
        // Saved before the first assertion that can fail, because TearDown writes it back even
        // when the set-up stops early.
        saved = Vars();
        ASSERT_TRUE(p.Start(eEnvironments::AmusementPark));
        // Subscribed between building the level and playing to the episode; any later and the
        // start event, with the time the bubbles are measured from, would be missed.
        subs.push_back(EnvironmentBase::OnEnvironmentActions.Subscribe([this] { actionAt = Now(); }));
        subs.push_back(LevelManager::OnStageReadyToPass.Subscribe([this] { ++readies; }));
        subs.push_back(MiniStepManager::OnMinistepPanelDisappeared.Subscribe([this] { ++panels; }));
        subs.push_back(EnvironmentAmusementPark::OnMinistageCompleted.Subscribe([this] {
            ++ministages;
            ministageAt = Now();
        }));
        subs.push_back(TulvoSDK::GameManagerBase::OnLevelCompleted.Subscribe([this] { ++levelsCompleted; }));
        ASSERT_TRUE(p.PlayToEpisode());
        park = p.As<EnvironmentAmusementPark>();
        // The cast gives null when another environment is running, and the tests use this pointer
        // without asking again.
        ASSERT_NE(park, nullptr);
    }

    void TearDown() override { Vars() = saved; }

    // Index 0 is the carousel, 1 the duck game and 2 the photo cutouts.
    Node* SubStage(int i) const { return park->_subEnvironments[static_cast<size_t>(i)].Get(); }
    AmusementParkDuckStage* Ducks() const { return SubStage(1)->GetComponent<AmusementParkDuckStage>(); }
    AmusementParkCutoutStage* Cutouts() const { return SubStage(2)->GetComponent<AmusementParkCutoutStage>(); }
    std::string Label(const engine::Handle<engine::Text>& text) const { return text->GetText(); }

    // The panel's continue tap, then until the next sub-stage is shown.
    void Continue(int toStage) {
        auto* button = MiniStepManager::Instance()->_ministepContinueButton.Get();
        // The button can be active before it takes taps, so both conditions are awaited.
        ASSERT_TRUE(p.h.AdvanceUntil([&] { return button->GetNode()->ActiveInHierarchy() && button->IsOpen(); }, 40));
        p.TapNode(*button->GetNode());
        // Waits for the stage index rather than for the panel to vanish, because the index changes
        // only later, during the transition.
        ASSERT_TRUE(p.h.AdvanceUntil([&] { return park->_activeStageIndex == toStage; }, 10));
    }
    void PlayToDucks() {
        // The first completed ministage is the carousel ride. The count is a running total, so
        // this step works only once per test.
        ASSERT_TRUE(p.h.AdvanceUntil([&] { return ministages == 1; }, 30));
        Continue(1);
    }
    void StartDucks() {
        PlayToDucks();
        auto* starter = Ducks()->_amusementParkDuckStarter.Get();
        // The starter arms about 0.75 s after the ducks appear, so 2 s leave some margin.
        ASSERT_TRUE(p.h.AdvanceUntil([&] { return starter->IsArmed(); }, 2));
        p.TapNode(*starter->GetNode());
        ASSERT_TRUE(p.h.AdvanceUntil([&] { return Ducks()->IsPlaying(); }, 1));
    }
    // A duck riding high enough to show its value, not yet stopped.
    AmusementParkDuck* ShownDuck() const {
        // Takes the first match in the order of the children. Stopped ducks are left out because a
        // tap on them does not count.
        for (auto* duck : SubStage(1)->GetComponentsInChildren<AmusementParkDuck>(false))
            if (!duck->IsStopped() && duck->IsLabelShown()) return duck;
        return nullptr;
    }
    AmusementParkDuck* WaitForShownDuck() {
        AmusementParkDuck* found = nullptr;
        // The predicate stores the duck it finds, so the result is the one seen on the frame that
        // ended the wait, or null after 8 s without any.
        p.h.AdvanceUntil([&] { return (found = ShownDuck()) != nullptr; }, 8);
        return found;
    }
    void PlayToCutouts() {
        // Set before the game is started, so that the round lasts 2 s instead of the usual 20.
        Vars().GameDuration = 2;
        StartDucks();
        // The second completion comes only after the round, its bubbles and the prize bear, hence
        // the long limit.
        ASSERT_TRUE(p.h.AdvanceUntil([&] { return ministages == 2; }, 30));
        Continue(2);
    }
    void SwipeBy(float dx) {
        glm::vec2 from{700, 960};
        // A horizontal drag from a fixed point; a negative dx goes left, so -300 ends at x = 400.
        PlayMove(p.h, moves::DragPoint(from, from + glm::vec2(dx, 0)));
        p.h.Frames(2);
    }
    // Board changes are idle again (its bubbles have closed).
    void WaitIdle() {
        ASSERT_TRUE(p.h.AdvanceUntil([&] { return !Cutouts()->IsChanging(); }, 20));
    }

    AmusementParkVars saved;
    EpisodePlay p;
    EnvironmentAmusementPark* park = nullptr;
    // Declared after the player, so it is destroyed first: the handlers are released while the
    // harness still exists.
    std::vector<engine::Subscription> subs;
    double actionAt = -1, ministageAt = -1;
    int readies = 0, panels = 0, ministages = 0, levelsCompleted = 0;
};

// Checks the hand-over step by step: the panel's tap pays, the old stage stays up until the flash,
// and the swap is complete by the time the flash is reported.
TEST_F(AmusementPark, TheCarouselRidesThenThePanelPaysAndTheDucksComeAtTheTransitionsPeak) {
    Node* doll = LevelManager::Instance()->ActiveDollBase();
    ASSERT_NE(doll, nullptr);
    EXPECT_TRUE(doll->IsChildOf(park->_horseGirl.Get())) << "the doll rides her horse";
    EXPECT_TRUE(SubStage(0)->ActiveSelf());
    EXPECT_FALSE(SubStage(1)->ActiveSelf());
    EXPECT_FALSE(SubStage(2)->ActiveSelf());

    auto* carousel = SubStage(0)->GetComponent<AmusementParkCarouselStage>();
    // Measured from the event itself, because PlayToEpisode moves in steps and may return a little
    // late. If the event is already 0.15 s old, this advances 1.75 s.
    p.h.Advance(1.9 - (Now() - actionAt));
    EXPECT_FALSE(carousel->_popupSpawner->IsPlaying());
    // Reaches 2.05 s, just past the 2 s at which the bubbles are due.
    p.h.Advance(0.15);
    EXPECT_TRUE(carousel->_popupSpawner->IsPlaying()) << "bubbles 2 s after the action";
    ASSERT_TRUE(p.h.AdvanceUntil([&] { return ministages == 1; }, 30));
    EXPECT_FALSE(carousel->_popupSpawner->IsPlaying());

    int stageAtPeak = -1;
    bool ducksOnAtPeak = false;
    // The state is taken inside the event, since a check after the wait could not tell whether the
    // swap had happened by the peak or a moment later.
    subs.push_back(TransitionController::OnFlashAppeared.Subscribe([&] {
        stageAtPeak = park->_activeStageIndex;
        ducksOnAtPeak = SubStage(1)->ActiveSelf() && !SubStage(0)->ActiveSelf();
    }));
    auto* button = MiniStepManager::Instance()->_ministepContinueButton.Get();
    ASSERT_TRUE(p.h.AdvanceUntil([&] { return button->IsOpen(); }, 5));
    // Read once the button is open and before its tap, so the difference holds only what the panel
    // pays.
    const int coins = Coins();
    p.TapNode(*button->GetNode());
    ASSERT_TRUE(p.h.AdvanceUntil([&] { return panels == 1; }, 10));
    EXPECT_EQ(Coins() - coins, 50);
    EXPECT_EQ(park->_activeStageIndex, 0) << "not before the transition";
    EXPECT_TRUE(park->IsFocused());
    ASSERT_TRUE(p.h.AdvanceUntil([&] { return stageAtPeak >= 0; }, 5));
    EXPECT_EQ(stageAtPeak, 1);
    EXPECT_TRUE(ducksOnAtPeak);
    EXPECT_FALSE(park->IsFocused());
}

TEST_F(AmusementPark, TheStarterArmsAfterThreeQuartersOfASecondAndTipsTheGameIn) {
    PlayToDucks();
    const double enabledAt = Now();
    auto* ducks = Ducks();
    auto* starter = ducks->_amusementParkDuckStarter.Get();
    EXPECT_EQ(Label(ducks->_timerText), "20");
    // Counted from when the stage was seen to change, and just short of the 0.75 s needed for
    // arming.
    p.h.Advance(0.7 - (Now() - enabledAt));
    EXPECT_FALSE(starter->IsArmed());
    p.TapNode(*starter->GetNode());  // not armed: nothing starts
    // Carries the time past the arming point, which also shows that the early tap was dropped and
    // not kept for later.
    p.h.Advance(0.3);
    EXPECT_FALSE(starter->IsStarted());
    ASSERT_TRUE(starter->IsArmed());
    EXPECT_EQ(starter->_ducks.size(), 3u);

    p.TapNode(*starter->GetNode());
    // The tip-over lies between the two checks: unfinished after 0.2 s and done after 0.3 s, when
    // the first child must have turned to -90 degrees.
    p.h.Advance(0.2);
    EXPECT_FALSE(starter->IsStarted()) << "the starter duck is still tipping";
    p.h.Advance(0.1);
    EXPECT_TRUE(starter->IsStarted());
    EXPECT_NEAR(starter->_targetDuck->Child(0)->LocalEulerAngles().z, -90, 0.5);
    EXPECT_EQ(SubStage(1)->FindDeep("Decoy Duck 0"), nullptr);
    EXPECT_TRUE(ducks->IsPlaying());
    p.h.Advance(10);
    // Compared through the stage's own formatter, so the check holds whatever exact time is left
    // on this frame.
    EXPECT_EQ(Label(ducks->_timerText), AmusementParkDuckStage::FormatTimer(ducks->Timer()));
    EXPECT_LT(ducks->Timer(), 20);
}

TEST_F(AmusementPark, BombsFollowBombProbAndEveryShotCountsItsSignedValue) {
    struct Case {
        int bombProb;
        bool bombs;
        const char* label;
    };
    // The two ends of the chance leave nothing to luck: 0 must give no bombs and 10 nothing but
    // bombs. With 5 as the only value, the label can only be "5" or "-5".
    for (Case c : {Case{0, false, "5"}, Case{10, true, "-5"}}) {
        SCOPED_TRACE(c.bombProb);
        Vars().BombProb = c.bombProb;
        Vars().PointList = {5};
        // The first case starts the round and the second reuses it while it is still running.
        if (!Ducks()->IsPlaying())
            StartDucks();
        else
            p.h.Advance(6.5);  // the ducks drawn with the earlier chances have left their tracks
        const int before = Ducks()->Score();
        AmusementParkDuck* duck = WaitForShownDuck();
        ASSERT_NE(duck, nullptr);
        // Ducks that have been shot are left out; each of the others must have been drawn with the
        // current chance.
        for (auto* d : SubStage(1)->GetComponentsInChildren<AmusementParkDuck>(false))
            if (!d->IsShot()) {
                EXPECT_EQ(d->IsBomb(), c.bombs);
            }
        EXPECT_EQ(duck->ActiveItemData().PointText->GetText(), c.label);
        EXPECT_TRUE(duck->ActiveItemData().Base->ActiveSelf());
        p.TapNode(*duck->GetNode());
        p.h.Frames(1);
        // Compared as a difference, because the second case carries on from the score the first
        // one left.
        EXPECT_EQ(Ducks()->Score() - before, c.bombs ? -5 : 5);
        EXPECT_EQ(Label(Ducks()->_scoreText), std::to_string(Ducks()->Score()));
        // Shot: it tips over and is gone 1.5 s later.
        engine::Handle<Node> shot(duck->GetNode());
        // After 0.3 s the duck still exists and can be inspected; by 0.3 + 1.3 = 1.6 s it is
        // destroyed, so from there only the handle is asked.
        p.h.Advance(0.3);
        EXPECT_NEAR(duck->_duckPivot->LocalEulerAngles().z, -90, 0.5);
        p.h.Advance(1.3);
        EXPECT_FALSE(shot);
    }
}

TEST_F(AmusementPark, AShotInTheLastFrameCountsAFrozenDuckDoesNotThenTheBearComes) {
    Vars().GameDuration = 3;
    Vars().BombProb = 0;
    Vars().PointList = {10};
    StartDucks();
    const double startedAt = Now();
    AmusementParkDuck* last = WaitForShownDuck();
    ASSERT_NE(last, nullptr);
    // The wait ends 1.5 frames of 1/60 s before the end, at about 2.975 s, so the tap falls just
    // inside the round.
    ASSERT_TRUE(p.h.AdvanceUntil([&] { return Now() - startedAt >= 3 - 1.5 / 60; }, 4));
    ASSERT_TRUE(Ducks()->IsPlaying());
    // Looked up again, since the duck found at the start may have left its track in the meantime.
    last = ShownDuck();
    ASSERT_NE(last, nullptr);
    p.TapNode(*last->GetNode());
    ASSERT_TRUE(p.h.AdvanceUntil([&] { return Ducks()->IsTimeOver(); }, 0.2));
    EXPECT_EQ(Ducks()->Shots(), 1);
    // One shot with 10 as the only value and no bombs, so a score of 10 proves that the late shot
    // was counted once.
    EXPECT_EQ(Ducks()->Score(), 10);
    EXPECT_EQ(Label(Ducks()->_timerText), "0");

    // Every duck still riding is frozen where it is and cannot be shot.
    AmusementParkDuck* frozen = nullptr;
    for (auto* duck : SubStage(1)->GetComponentsInChildren<AmusementParkDuck>(false))
        if (!duck->IsShot()) frozen = duck;
    ASSERT_NE(frozen, nullptr);
    const glm::vec3 at = frozen->GetNode()->Position();
    p.TapNode(*frozen->GetNode());
    p.h.Advance(0.3);
    EXPECT_TRUE(frozen->IsStopped());
    // Exact equality is intended: a stopped duck must not drift at all, not even by a rounding
    // step.
    EXPECT_EQ(frozen->GetNode()->Position(), at);
    EXPECT_EQ(Ducks()->Score(), 10);

    // The bubbles 0.6 s after the end, then the bear: up in 0.25 s, out of the mask, down in 0.15 s.
    auto* bubbles = Ducks()->_popupSpawner.Get();
    // The end is dated back by the 0.3 s advanced since then; the few frames the tap takes fall
    // within the 0.05 s tolerance below.
    const double overAt = Now() - 0.3;
    EXPECT_FALSE(bubbles->IsPlaying());
    ASSERT_TRUE(p.h.AdvanceUntil([&] { return bubbles->IsPlaying(); }, 1));
    EXPECT_NEAR(Now() - overAt, 0.6, 0.05);
    ASSERT_TRUE(p.h.AdvanceUntil([&] { return !bubbles->IsPlaying(); }, 20));
    const double bearFrom = Now();
    auto* bear = Ducks()->_bearSprite.Get();
    EXPECT_EQ(bear->MaskInteraction(), engine::SpriteMaskInteraction::VisibleInsideMask);
    p.h.Advance(0.26);
    // The reading comes 0.01 s after the top, when the bear may already be on its way down, so the
    // distance allowed is wider than for its resting place.
    EXPECT_LT(glm::distance(Ducks()->_bear->Position(), Ducks()->_bearTopPos->Position()), 0.15f);
    EXPECT_EQ(bear->MaskInteraction(), engine::SpriteMaskInteraction::None);
    // The top of the rise does not yet complete the stage; that waits for the descent.
    EXPECT_EQ(ministages, 1);
    ASSERT_TRUE(p.h.AdvanceUntil([&] { return ministages == 2; }, 1));
    // The 0.25 s up and 0.15 s down together give 0.4 s.
    EXPECT_NEAR(ministageAt - bearFrom, 0.4, 0.05);
    EXPECT_LT(glm::distance(Ducks()->_bear->Position(), Ducks()->_bearDownPos->Position()), 1e-3f);
    auto* button = MiniStepManager::Instance()->_ministepContinueButton.Get();
    EXPECT_TRUE(p.h.AdvanceUntil([&] { return button->IsOpen(); }, 2)) << "the second panel";
}

TEST_F(AmusementPark, TheCutoutsTakeTheDollAndChangeBoardsOnlyOnAFarEnoughLeftSwipe) {
    PlayToCutouts();
    auto* cutouts = Cutouts();
    Node* doll = LevelManager::Instance()->ActiveDollBase();
    EXPECT_EQ(doll->Parent(), cutouts->_girl.Get());
    // Position and scale are cleared against the new parent, so the girl's own node alone decides
    // where the doll stands and how large she is.
    EXPECT_EQ(doll->LocalPosition(), glm::vec3(0));
    EXPECT_EQ(doll->LocalScale(), glm::vec3(1));
    EXPECT_FALSE(cutouts->_hintBase->ActiveSelf());

    // A swipe before board 0's bubbles have closed is not taken.
    p.h.Advance(1.1);
    // Far enough and to the left, so only the open bubbles can be the reason it is refused.
    SwipeBy(-300);
    EXPECT_EQ(cutouts->ActiveCutout(), 0);
    p.h.Advance(0.3);
    auto* boy = cutouts->_boySprite->GetComponentInChildren<engine::SpriteRenderer>();
    EXPECT_EQ(boy->MaskInteraction(), engine::SpriteMaskInteraction::VisibleInsideMask);
    WaitIdle();
    EXPECT_TRUE(cutouts->_hintBase->ActiveSelf());
    AmusementParkCutout* first = cutouts->_amusementParkCutouts[0].Get();
    EXPECT_LT(glm::distance(cutouts->_girl->Position(), first->GirlPos->Position()), 1e-3f);

    struct Swipe {
        float dx;
        int change;
    };
    // Too short, then the wrong way, then accepted: the threshold lies somewhere above 100 and no
    // higher than 200. The refused swipes must leave the board at 0 for the last one to reach 1.
    for (Swipe s : {Swipe{-100, 0}, Swipe{300, 0}, Swipe{-200, 1}}) {
        SCOPED_TRACE(s.dx);
        SwipeBy(s.dx);
        EXPECT_EQ(cutouts->ActiveCutout(), s.change);
    }
    // Long enough to count on its own, so the board staying at 1 shows that a running change
    // blocks it.
    SwipeBy(-300);  // during the change
    EXPECT_EQ(cutouts->ActiveCutout(), 1);
    WaitIdle();
    // After a change the new board stands at the target position and the old one at the end
    // position.
    EXPECT_LT(glm::distance(cutouts->_amusementParkCutouts[1]->GetNode()->Position(), cutouts->_targetPos->Position()),
              1e-3f);
    EXPECT_LT(glm::distance(first->GetNode()->Position(), cutouts->_endPos->Position()), 1e-3f);
}

TEST_F(AmusementPark, OneNextButtonAfterTheThirdBoardThenBoardsCycleAndTheLevelEndsOnce) {
    PlayToCutouts();
    auto* cutouts = Cutouts();
    WaitIdle();
    // The carousel and duck stages come first, so the next button's event is counted from here.
    const int readiesBefore = readies;
    SwipeBy(-200);
    WaitIdle();
    EXPECT_FALSE(p.NextButtonOpen());
    SwipeBy(-200);
    WaitIdle();
    // Two swipes from board 0 reach the third board, and only this one opens the next button;
    // after the first swipe it was still closed.
    EXPECT_EQ(cutouts->ActiveCutout(), 2);
    EXPECT_TRUE(cutouts->IsCompleteOpened());
    EXPECT_FALSE(cutouts->_hintBase->ActiveSelf()) << "no hint after the next button";
    ASSERT_TRUE(p.h.AdvanceUntil([&] { return p.NextButtonOpen(); }, 5));
    EXPECT_EQ(readies - readiesBefore, 1);

    SwipeBy(-200);
    WaitIdle();
    SwipeBy(-200);
    WaitIdle();
    // This number keeps growing with each change, while ShownIndex wraps round, so 4 goes with
    // board 0.
    EXPECT_EQ(cutouts->ActiveCutout(), 4);
    EXPECT_EQ(cutouts->ShownIndex(), 0) << "the fourth swipe shows board 0 again";
    EXPECT_LT(glm::distance(cutouts->_amusementParkCutouts[0]->GetNode()->Position(), cutouts->_targetPos->Position()),
              1e-3f);
    EXPECT_FALSE(cutouts->_hintBase->ActiveSelf());
    p.h.Advance(3);
    EXPECT_EQ(readies - readiesBefore, 1) << "no second next button";

    // A third ride's end changes nothing: no third panel, no hand-over past the cutouts.
    const int panelLines = p.h.LogCount("_ministepContinueButton设置显示");
    // Both events are raised by hand to imitate another finished stage and its closed panel; the
    // park must stay on its last stage, index 2.
    EnvironmentAmusementPark::OnMinistageCompleted.Raise();
    MiniStepManager::OnMinistepPanelDisappeared.Raise();
    p.h.Advance(2);
    EXPECT_EQ(p.h.LogCount("_ministepContinueButton设置显示"), panelLines);
    EXPECT_EQ(park->_activeStageIndex, 2);
    EXPECT_TRUE(SubStage(2)->ActiveSelf());

    ASSERT_TRUE(p.FinishThroughNextButton());
    // Time for a second completion to arrive, should anything have triggered the ending twice.
    p.h.Advance(2);
    EXPECT_EQ(levelsCompleted, 1);
    EXPECT_EQ(std::count(p.Marks().begin(), p.Marks().end(), "stars"), 1);
    EXPECT_EQ(std::count(p.Marks().begin(), p.Marks().end(), "capture"), 1);
}

// The park's button enabled for the third time ends the level by itself, once, even when its base
// settings would only hide it.
TEST_F(AmusementPark, AButtonAtItsThirdEnableFliesItsStarsAndCompletesOnce) {
    auto* button = park->NextButton->GetComponent<AmusementParkNextButton>();
    ASSERT_NE(button, nullptr);
    // Set before the enables below, so the third one has to end the level in spite of this
    // setting.
    button->_manualEvent = true;
    // Two full on and off rounds bring the counter to 2, and the enable after the loop brings it
    // to 3.
    for (int i = 0; i < 2; ++i) {
        park->NextButton->SetActive(true);
        park->NextButton->SetActive(false);
    }
    park->NextButton->SetActive(true);
    EXPECT_EQ(button->_stageCounter, 3);
    button->ButtonReady();
    // The "stars" mark needs the sound count this helper stores before its tap, so the ending is
    // watched through it. Its tap comes on top of the button's own completion, and the counts
    // below must still be 1.
    ASSERT_TRUE(p.FinishThroughNextButton());
    p.h.Advance(2);
    EXPECT_EQ(levelsCompleted, 1);
    EXPECT_EQ(std::count(p.Marks().begin(), p.Marks().end(), "stars"), 1);
    EXPECT_EQ(std::count(p.Marks().begin(), p.Marks().end(), "capture"), 1);
}

// Needs only the loaded configuration, so it builds the player without starting a level and saves
// and restores the values itself.
TEST(AmusementParkContent, TheLoadCheckNamesEachFaultOfTheDuckGame) {
    EpisodePlay p;  // the game's content and configuration
    const AmusementParkVars saved = Vars();
    // The configuration as shipped must pass, so the faults found below come from the values set
    // here.
    EXPECT_TRUE(AmusementParkContent::Check().empty());
    EXPECT_EQ(Vars().BombProb, 2);
    struct Case {
        int bombProb;
        std::vector<int> points;
        const char* fault;
    };
    // Each case breaks one rule and keeps the other value valid, so exactly one fault is expected.
    // 11 and -1 lie just outside the accepted range of 0 to 10.
    for (const Case& c :
         {Case{11, {10}, "BombProb is 11"}, Case{-1, {10}, "BombProb is -1"}, Case{5, {}, "PointList is empty"}}) {
        Vars().BombProb = c.bombProb;
        Vars().PointList = c.points;
        auto faults = AmusementParkContent::Check();
        ASSERT_EQ(faults.size(), 1u) << c.fault;
        EXPECT_NE(faults[0].find(c.fault), std::string::npos) << faults[0];
    }
    Vars() = saved;
}

}  // namespace
