// The shelter's dog choice played through the harness: when the dogs take taps, what the tap and the
// hand's hold do and when, the dogs not chosen, the bark, and the saved choice as the dog stages read it.
#include <gtest/gtest.h>

#include "engine/core/Node.h"
#include "engine/core/SceneManager.h"
#include "engine/core/runtime/Time.h"
#include "engine/platform/storage/Prefs.h"
#include "environments/EnvironmentBase.h"
#include "levelflow/helpers/PopupController.h"
#include "levelflow/level/LevelManager.h"
#include "stages/dressing/DollMoveToEnvironment.h"
#include "stages/dressing/dog/DogClothesManager.h"
#include "stages/selection/DogSelectItem.h"
#include "stages/selection/DogWof.h"
#include "stages/selection/DressingDog.h"
#include "stages/selection/StageDogSelection.h"
#include "tests/support/DogPlay.h"

using engine::Node;

namespace {

// Plays the dog choice from the shelter's opening bubble to the dog's arrival in the environment,
// then checks how a saved choice is read back. DogPlay starts the stage and owns the harness; the
// tests tap dogs at their screen positions, advance time and compare moments on the unscaled
// clock. A dog must be armed before a tap counts, so tests that choose one wait for that first.
// Timing checks allow a few frames of 1/60 s, because changes are seen only between frames.
double Now() { return engine::Time::unscaledTime; }

class DogSelection : public ::testing::Test {
protected:
    DogPlay play;
    // Bound to the harness inside play, so play has to stay declared above it: members are
    // initialised in declaration order.
    GameHarness& h = play.h;

    DogSelectItem* Item(int i) const { return play.Selection()->_dogSelectItems[static_cast<size_t>(i)].Get(); }
    // Reads the state straight after the tap, so a choice has to register during the tap itself. A
    // dog chosen earlier would also give true.
    bool TapDog(int i) {
        h.TapAt(h.ScreenPointOf(*Item(i)->GetNode()));
        return Item(i)->IsChosen();
    }
};

TEST_F(DogSelection, DogsRefuseTapsUntilHalfASecondAfterTheBubbleHasClosed) {
    ASSERT_TRUE(play.Start(eEnvironments::Shelter, -1));
    ASSERT_NE(play.Selection(), nullptr);
    Node* bubble = play.Selection()->_popupController->GetNode();
    // Waiting for the bubble to open comes first; otherwise the wait for it to close could succeed
    // before it had ever appeared.
    ASSERT_TRUE(h.AdvanceUntil([&] { return bubble->ActiveSelf(); }, 3));
    ASSERT_TRUE(h.AdvanceUntil([&] { return !bubble->ActiveSelf(); }, 10));
    double closed = Now();
    EXPECT_FALSE(TapDog(1)) << "a tap right after the bubble closed";
    ASSERT_TRUE(h.AdvanceUntil([&] { return play.Selection()->IsArmed(); }, 2));
    // Accepts 0.45 to 0.55 s, three frames either way.
    EXPECT_NEAR(Now() - closed, 0.5, 3.0 / 60);
    // The fallback of -5 differs from the saved -1, so a missing key cannot pass for "no dog
    // chosen".
    EXPECT_EQ(engine::Prefs::GetInt("SelectedDog", -5), -1) << "nothing saved by the refused taps";
    EXPECT_TRUE(TapDog(1));
}

TEST_F(DogSelection, TheTapSavesTheChoiceAndTheHoldBarksAndCompletesTwoSecondsLater) {
    ASSERT_TRUE(play.Start(eEnvironments::Shelter));
    ASSERT_TRUE(play.WaitForArmedDogs());
    DogWof* wof = Item(2)->_dogWof.Get();
    // -1 marks a moment that has not happened yet; the wait below ends once changedAt is no longer
    // negative.
    double heldAt = -1, changedAt = -1;
    int barksAtHold = -1;
    auto changed = LevelManager::OnStageChanged.Subscribe([&] { changedAt = Now(); });
    // Barks are compared with this baseline, so sounds played before the tap do not matter.
    int soundsBefore = h.SoundCount("SFX_DogBark");

    ASSERT_TRUE(TapDog(2));
    EXPECT_EQ(engine::Prefs::GetInt("SelectedDog", -5), 2) << "saved at the tap";
    // The chosen dog loses its collider as well, so neither a second tap nor a change of mind can
    // get through.
    for (int i = 0; i < 3; ++i) EXPECT_FALSE(Item(i)->IsColliderEnabled()) << "dog " << i;
    ASSERT_TRUE(h.AdvanceUntil([&] { return wof->BarkCount() > 0; }, 3)) << "the hand's hold barks";
    heldAt = Now();
    barksAtHold = wof->BarkCount();
    // Three bubbles, three barks together, 0.15 s after the bark.
    h.Advance(0.15 - 2.0 / 60);
    // About 0.117 s after the bark, two frames short of the delay, nothing may have sounded. The
    // next step reaches about 0.167 s, by when all three must have.
    EXPECT_EQ(h.SoundCount("SFX_DogBark") - soundsBefore, 0);
    h.Advance(3.0 / 60);
    EXPECT_EQ(h.SoundCount("SFX_DogBark") - soundsBefore, 3);
    ASSERT_TRUE(h.AdvanceUntil([&] { return changedAt >= 0; }, 4));
    // The two seconds run from the hold's bark, not from the tap that saved the choice.
    EXPECT_NEAR(changedAt - heldAt, 2.0, 3.0 / 60);
    EXPECT_EQ(barksAtHold, 1);
    EXPECT_EQ(LevelManager::Instance()->ActiveStage, eStages::Environment);
}

TEST_F(DogSelection, DogsNotChosenReturnAfterAQuarterPastOneSecond) {
    ASSERT_TRUE(play.Start(eEnvironments::Shelter));
    ASSERT_TRUE(play.WaitForArmedDogs());
    Node* other = Item(0)->_dog.Get();
    glm::vec3 home = Item(0)->_dogCenter->LocalPosition();
    glm::vec3 presented = other->LocalPosition();
    // Without this distance the dog would already be home and the return below would prove
    // nothing.
    ASSERT_GT(glm::length(presented - home), 0.1f) << "the fixture's dogs stand forward of their places";
    ASSERT_TRUE(TapDog(1));
    // At 1.15 s the dog must not have moved at all; by 2.15 s the delay and the move home must
    // both be over.
    h.Advance(1.25 - 0.1);
    EXPECT_EQ(other->LocalPosition(), presented) << "not at once";
    h.Advance(1.0);
    EXPECT_LT(glm::length(other->LocalPosition() - home), 1e-3f);
    EXPECT_NE(Item(1)->_dog->LocalPosition(), Item(1)->_dogCenter->LocalPosition()) << "the chosen one stays";
}

TEST_F(DogSelection, TheChosenDogIsCarriedToTheEnvironmentsPlace) {
    ASSERT_TRUE(play.Start(eEnvironments::Shelter));
    ASSERT_TRUE(play.WaitForArmedDogs());
    // Keeps the argument of each raise, so a repeated event fails the comparison as surely as a
    // wrong value.
    std::vector<bool> moved;
    auto sub = DollMoveToEnvironment::OnDollMovedToEnvironment.Subscribe([&](bool second) { moved.push_back(second); });
    ASSERT_TRUE(TapDog(1));
    ASSERT_TRUE(h.AdvanceUntil([&] { return Item(1)->IsCarried(); }, 10));
    EXPECT_EQ(moved, std::vector<bool>{false});
    EnvironmentBase* environment = LevelManager::Instance()->ActiveEnvironment();
    ASSERT_NE(environment, nullptr);
    // Being carried ends with a new parent as well as a matching world position, so both are
    // checked.
    EXPECT_EQ(Item(1)->_dog->Parent(), environment->DollTargetPos.Get());
    EXPECT_LT(glm::distance(Item(1)->_dog->Position(), environment->DollTargetPos->Position()), 1e-3f);
}

TEST_F(DogSelection, PlacingAnEnvironmentObjectMakesEveryEnabledDogBark) {
    ASSERT_TRUE(play.Start(eEnvironments::Shelter));
    Item(2)->SetEnabled(false);
    // No time is advanced after the raise, so the barks have to be counted while the event is
    // being handled.
    EnvironmentBase::OnObjectPlaced.Raise();
    EXPECT_EQ(Item(0)->_dogWof->BarkCount(), 1);
    EXPECT_EQ(Item(1)->_dogWof->BarkCount(), 1);
    EXPECT_EQ(Item(2)->_dogWof->BarkCount(), 0);
}

// The saved choice indexes the dog's skins and pages; a value out of range shows the first dog with a
// log line and is not rewritten, since -1 means "no dog chosen yet" to the shelter.
TEST(DogChoiceRead, OutOfRangeShowsTheFirstDogAndKeepsTheSavedValue) {
    struct Case {
        int saved;
        int shown;
        bool logged;
    };
    // 0 and 2 are the ends of the valid range, 3 is the first value past it, and -1 and 99 lie
    // further outside on either side. Saved 3, for example, shows dog 0, logs a line and stays 3.
    for (Case c : {Case{0, 0, false}, Case{2, 2, false}, Case{3, 0, true}, Case{-1, 0, true}, Case{99, 0, true}}) {
        SCOPED_TRACE(c.saved);
        DogPlay play;
        ASSERT_TRUE(play.Start(eEnvironments::Vet, c.saved));
        auto* dog = engine::SceneManager::FindObjectOfType<DressingDog>(true);
        ASSERT_NE(dog, nullptr);
        EXPECT_EQ(dog->ShownDog(), c.shown);
        // Checks every skin, so a second one left visible beside the right one also fails.
        for (size_t i = 0; i < dog->_dogs.size(); ++i)
            EXPECT_EQ(dog->_dogs[i]->ActiveSelf(), static_cast<int>(i) == c.shown) << "skin " << i;
        // The clothes are read only once the book is up; they must settle on the same dog as the
        // skins did.
        ASSERT_TRUE(play.WaitForBook());
        EXPECT_EQ(play.Clothes()->ShownDog(), c.shown);
        // Compared in both directions: a valid choice must leave no such line in the log.
        EXPECT_EQ(play.h.LogContains("saved SelectedDog " + std::to_string(c.saved)), c.logged);
        EXPECT_EQ(engine::Prefs::GetInt("SelectedDog", -5), c.saved);
    }
}

}  // namespace
