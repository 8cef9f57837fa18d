// Gesture hints: showing and closing the overlays, reopening during a fade-out, the hint text, the
// swipe hand's run and a kind without an overlay.
#include "engine/ui/CanvasGroup.h"
#include "levelflow/level/LevelFlowScene.h"
#include "levelflow/tutorials/DragTutorial.h"
#include "levelflow/tutorials/SwipeVerticalTutorial.h"
#include "levelflow/tutorials/TapInputTutorial.h"
#include "levelflow/tutorials/TutorialManager.h"
#include "tests/levelflow/LevelFlowTestScene.h"

using engine::Node;
using Kind = TutorialManager::eTutorialTypes;

namespace {

// Sets the opening fade to 0.3 s and the default appear and disappear tweens to 0.2 s before the
// level flow is built. The waits in the tests are chosen against these lengths, so changing one
// means checking the others.
class TutorialTest : public LevelFlowTest {
protected:
    void SetUp() override {
        LevelFlowTest::SetUp();
        Config().Menus.TutorialFadeInTween = Linear(0.3f);
        Config().Tweens.DefaultAppearTween = Linear(0.2f);
        Config().Tweens.DefaultDisppearTween = Linear(0.2f);
        engine::BuildScope scope;
        manager = LevelFlowScene::AddLevelFlow(Node::Create("Root"), false).tutorials;
    }

    // Meant for kinds that have an overlay, because at expects the key to exist. The test for a
    // kind without one goes through the manager instead.
    TutorialTypeBase* Overlay(Kind kind) { return manager->Tutorials.at(kind).Get(); }

    TutorialManager* manager = nullptr;
};

TEST_F(TutorialTest, ATapHintFadesInOnItsTargetAndCloseFadesItOutAndHidesIt) {
    manager->ActivateTutorial(Kind::Tap, {120, -340}, "");
    auto* tap = static_cast<TapInputTutorial*>(Overlay(Kind::Tap));
    EXPECT_TRUE(tap->GetNode()->ActiveSelf());
    EXPECT_EQ(tap->HandPivot->AnchoredPosition(), glm::vec2(120, -340));
    EXPECT_FLOAT_EQ(tap->Alpha(), 0);
    // 0.4 s outlasts the 0.3 s fade-in. The hand's tween must still be active afterwards, because
    // it loops on for as long as the hint is open.
    harness.Advance(0.4);
    EXPECT_FLOAT_EQ(tap->Alpha(), 1);
    EXPECT_TRUE(tap->tutorialTween.IsActive());

    manager->CloseTutorial();
    harness.Advance(0.4);
    EXPECT_FALSE(tap->GetNode()->ActiveSelf());

    // A new tap hint replaces the old hand loop rather than stacking a second one.
    engine::Tween oldLoop = tap->tutorialTween;
    manager->ActivateTutorial(Kind::Tap, {0, 0}, "");
    EXPECT_FALSE(oldLoop.IsActive());
    EXPECT_TRUE(tap->tutorialTween.IsActive());
}

TEST_F(TutorialTest, ReopeningDuringTheFadeOutKeepsTheOverlayAndFadesInFromZero) {
    manager->ActivateTutorial(Kind::Tap, {0, 0}, "");
    harness.Advance(0.4);
    manager->CloseTutorial();
    // Lands in the middle of the fade-out, so the overlay is reopened before it has been hidden.
    // The 0.5 s wait further down outlasts the new fade-in and would also expose a leftover
    // fade-out that still switched the node off.
    harness.Advance(0.15);
    manager->ActivateTutorial(Kind::Tap, {0, 0}, "");
    auto* tap = Overlay(Kind::Tap);
    EXPECT_FLOAT_EQ(tap->Alpha(), 0);
    harness.Advance(0.5);
    EXPECT_TRUE(tap->GetNode()->ActiveSelf());
    EXPECT_FLOAT_EQ(tap->Alpha(), 1);
}

TEST_F(TutorialTest, TheHintTextScalesInAndACloseWithNothingOpenStillHidesIt) {
    manager->ActivateTutorial(std::string("选择一个女孩"));
    Node* hint = manager->_hintText->GetNode();
    harness.Advance(0.3);
    EXPECT_TRUE(hint->ActiveSelf());
    EXPECT_FLOAT_EQ(hint->LocalScale().x, 1);
    EXPECT_EQ(manager->_hintText->GetText(), "选择一个女孩");

    manager->CloseTutorial();
    manager->CloseTutorial();  // a second close changes nothing
    // Closing ends with the node switched off and its scale at 0, which is where the next scale-in
    // has to start.
    harness.Advance(0.3);
    EXPECT_FALSE(hint->ActiveSelf());
    EXPECT_FLOAT_EQ(hint->LocalScale().x, 0);
}

TEST_F(TutorialTest, TheSwipeHandRunsFromTheTopOfTheLineToItsBottom) {
    auto* swipe = static_cast<SwipeVerticalTutorial*>(Overlay(Kind::SwipeVertical));
    // Half the line's height: the hand's y is measured from the middle, so a run goes from +half
    // down to -half.
    float half = swipe->_tutorialLine->Size().y * 0.5f;
    ASSERT_GT(half, 0);
    manager->ActivateTutorial(Kind::SwipeVertical, {500, 500}, "hint");
    EXPECT_FLOAT_EQ(swipe->HandPivot->AnchoredPosition().y, half);
    EXPECT_EQ(swipe->Hint->GetText(), "hint");
    // Keeps the smallest y seen over 90 frames. Sampling after each frame catches the bottom of
    // the run, which a single check at a fixed time could miss.
    float lowest = half;
    for (int i = 0; i < 90; ++i) {
        harness.Frames(1);
        lowest = std::min(lowest, swipe->HandPivot->AnchoredPosition().y);
    }
    EXPECT_FLOAT_EQ(lowest, -half);
}

TEST_F(TutorialTest, TheDragHandRunsFromTheStartEvenAfterAnEarlierRun) {
    auto* drag = static_cast<DragTutorial*>(Overlay(Kind::DragCustom));
    manager->ActivateTutorial(glm::vec2(-200, 0), glm::vec2(200, 0));
    harness.Advance(0.5);
    manager->ActivateTutorial(glm::vec2(0, -300), glm::vec2(0, 300));
    // One frame in, the hand must be close to the new start at (0, -300). The earlier run moved
    // along y = 0, so a y below -250 shows that nothing of its path is left.
    harness.Frames(1);
    glm::vec2 at = drag->HandPivot->AnchoredPosition();
    EXPECT_NEAR(at.x, 0, 1);
    EXPECT_LT(at.y, -250);
    harness.Advance(drag->_mover->Duration - 3 * Frame);  // just before the loop starts again
    // Three frames short of the full duration the hand is already above 290, close to the end
    // point at 300.
    EXPECT_GT(drag->HandPivot->AnchoredPosition().y, 290);
}

TEST_F(TutorialTest, AKindWithoutAnOverlayIsLoggedAndShowsNothing) {
    // A kind missing from the table must end in a log line that names it, not in a failed lookup.
    manager->ActivateTutorial(Kind::SwerveInfinite, {0, 0}, "");
    EXPECT_TRUE(engine::Log::Contains("no overlay for the hint SwerveInfinite"));
}

}  // namespace
