// Full-screen fades and flashes: the half-way and end callbacks, the peak event, and an effect cut
// short by another.
#include "engine/ui/Canvas.h"
#include "levelflow/camera/TransitionController.h"
#include "tests/levelflow/LevelFlowTestScene.h"

using engine::Node;

namespace {

// Builds its own canvas and overlay instead of loading a scene. The overlay starts hidden and
// fully transparent, and the fixture counts the peak events of every effect.
class TransitionTest : public LevelFlowTest {
protected:
    void SetUp() override {
        LevelFlowTest::SetUp();
        auto& vars = Config().Game.Transitions;
        // The last value is the strength: the fade-in stops at 0.8 alpha. The fade-out follows 0.2
        // s later, which makes a whole transition 0.5 + 0.2 + 0.5 = 1.2 s long.
        vars.TransitionFadeInTween = {0.5f, engine::Ease::Linear, 0.8f};
        vars.TransitionFadeOutTween = {Linear(0.5f), 0.2f};
        auto& flash = Config().Game.Flash;
        flash.FlashFadeInTween = {0.1f, engine::Ease::Linear, 1};
        flash.FlashFadeOutTween = {Linear(0.3f), 0};

        engine::BuildScope scope;
        Node* canvas = Node::Create("Canvas");
        canvas->AddComponent<engine::Canvas>();
        Node* overlay = Node::Create("Overlay", canvas);
        image = overlay->AddComponent<engine::Image>();
        // Three different colour parts, so an effect that overwrote the overlay's tint would be
        // noticed.
        image->SetColor({0.2f, 0.3f, 0.4f, 0});
        overlay->SetActive(false);
        controller = Node::Create("TransitionController")->AddComponent<TransitionController>();
        controller->_transitionImage = image;
        peaks = TransitionController::OnFlashAppeared.Subscribe([this] { ++peakCount; });
    }

    bool OverlayShown() const { return image->GetNode()->ActiveSelf(); }

    engine::Image* image = nullptr;
    TransitionController* controller = nullptr;
    engine::Subscription peaks;
    int peakCount = 0;
};

TEST_F(TransitionTest, CallsBackWhileCoveredThenAtTheEndAndHidesTheOverlay) {
    int halfWay = 0, end = 0;
    double halfWayAt = -1, endAt = -1;
    double start = engine::Time::time;
    controller->Transition(
        [&] {
            ++halfWay;
            halfWayAt = engine::Time::time - start;
        },
        [&] {
            ++end;
            endAt = engine::Time::time - start;
        });
    EXPECT_TRUE(OverlayShown());
    EXPECT_FLOAT_EQ(image->GetColor().a, 0);

    // After half of the 0.5 s fade-in the alpha is half of 0.8, so 0.4. The first callback must
    // not have run yet, as the screen is not covered.
    harness.Advance(0.25);
    EXPECT_NEAR(image->GetColor().a, 0.4f, 0.05f);  // half of the fade-in's strength
    EXPECT_EQ(halfWay, 0);

    harness.Advance(1.2);
    EXPECT_EQ(halfWay, 1);
    EXPECT_EQ(end, 1);
    EXPECT_EQ(peakCount, 1);
    EXPECT_NEAR(halfWayAt, 0.5, 3 * Frame);
    EXPECT_NEAR(endAt, 1.2, 3 * Frame);  // fade-in + delay + fade-out
    EXPECT_FALSE(OverlayShown());
    EXPECT_FLOAT_EQ(image->GetColor().r, 0.2f);  // only the alpha was animated
}

TEST_F(TransitionTest, TheStartEventPlaysATransitionThatStillRaisesThePeak) {
    TransitionController::OnTransitionStarted.Raise();
    // The event passes no callbacks, yet the peak is still announced: at 0.6 s the 0.5 s fade-in
    // is over.
    harness.Advance(0.6);
    EXPECT_EQ(peakCount, 1);
    harness.Advance(1);
    EXPECT_FALSE(OverlayShown());
}

TEST_F(TransitionTest, ANewEffectRestartsFromZeroAndTheCutOffOneStillCallsBack) {
    int halfWay = 0, end = 0;
    controller->Transition([&] { ++halfWay; }, [&] { ++end; });
    // At 0.3 s the alpha is about 0.3 / 0.5 × 0.8 = 0.48. The overlay is clearly visible, so the
    // drop to 0 below really comes from the restart.
    harness.Advance(0.3);
    ASSERT_GT(image->GetColor().a, 0.3f);

    TransitionController::OnFlash.Raise();
    EXPECT_FLOAT_EQ(image->GetColor().a, 0);
    // Both callbacks of the cut-off transition run inside the Raise call, before any more time
    // passes, though neither was due yet.
    EXPECT_EQ(halfWay, 1);  // its caller must not wait for ever
    EXPECT_EQ(end, 1);

    // The flash peaks after 0.1 s. The old transition would have peaked 0.2 s after the cut, so
    // the single peak seen here can only be the flash's, and the cut itself raised none.
    harness.Advance(0.12);
    EXPECT_EQ(peakCount, 1);  // the flash's peak, not the cut-off transition's
    // Goes past the end of the flash and the old half-way moment, so a leftover tween would have
    // called back a second time by now.
    harness.Advance(0.5);
    EXPECT_EQ(halfWay, 1);
    EXPECT_EQ(end, 1);
    EXPECT_FALSE(OverlayShown());
}

}  // namespace
