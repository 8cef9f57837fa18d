/*
 * Checks a button's setup, press feedback and close, with the managers built before the button so
 * that a press can reach the haptic manager. Each test calls the button's own methods, then moves
 * engine time forward with Engine::Advance before it reads a scale or the hidden state, because
 * those change over time.
 */
#include "engine/ui/CanvasGroup.h"
#include "framework/audio/HapticManager.h"
#include "framework/buttons/ExtendedButton.h"
#include "tests/framework/FrameworkTestScene.h"

using namespace engine;
using namespace TulvoSDK;

namespace {

class ExtendedButtonTest : public FrameworkTest {
protected:
    void SetUp() override {
        FrameworkTest::SetUp();
        m = BuildManagers();
        button = Node::Create("Button")->AddComponent<ExtendedButton>();
    }
    FrameworkManagers m;
    ExtendedButton* button = nullptr;
    PointerEventData data;
};

TEST_F(ExtendedButtonTest, SetupRunsOnceUntilTheButtonIsReset) {
    int first = 0, second = 0;
    button->Setup([&] { ++first; });
    // Refused with a log line, so the first callback stays wired: the press below raises first to
    // 1 and leaves second at 0.
    button->Setup([&] { ++second; });
    EXPECT_TRUE(Log::Contains("Button already Setup. Skiping!!!"));
    EXPECT_TRUE(button->OneTimeSetupDone());
    button->Press();
    EXPECT_EQ(first, 1);
    EXPECT_EQ(second, 0);

    // Drops the callback and lifts the one-time lock, so a later Setup is accepted again.
    button->ResetState();
    EXPECT_FALSE(button->Interactable());
    button->Press();
    EXPECT_EQ(first, 1);  // unwired
    button->Setup([&] { ++second; });
    button->Press();
    EXPECT_EQ(second, 1);
}

TEST_F(ExtendedButtonTest, APressScalesInPlaysTheTapHapticAndForwardsThePointer) {
    int downs = 0, ups = 0;
    button->Setup([] {}, [&](PointerEventData&) { ++downs; }, [&](PointerEventData&) { ++ups; });
    button->OnPointerDown(data);
    Engine::Advance(0.2);
    EXPECT_FLOAT_EQ(button->GetNode()->LocalScale().x, 0.9f);  // Menus.ButtonScaleInTween.Strength
    EXPECT_EQ(m.hapticManager->Played(), (std::vector<HapticTypes>{HapticTypes::LightImpact}));  // ButtonTap
    button->OnPointerUp(data);
    Engine::Advance(0.25);
    EXPECT_FLOAT_EQ(button->GetNode()->LocalScale().x, 1);
    EXPECT_EQ(downs, 1);
    EXPECT_EQ(ups, 1);
}

TEST_F(ExtendedButtonTest, ANonInteractableButtonStillScalesAndForwardsButPlaysNoHaptic) {
    int downs = 0;
    // Assigned directly, without Setup, so forwarding is shown not to need a wired click callback.
    button->OnDownEvent = [&](PointerEventData&) { ++downs; };
    button->SetInteractable(false);
    button->OnPointerDown(data);
    Engine::Advance(0.2);
    EXPECT_LT(button->GetNode()->LocalScale().x, 1);
    EXPECT_EQ(downs, 1);
    EXPECT_TRUE(m.hapticManager->Played().empty());
}

TEST_F(ExtendedButtonTest, CloseShrinksAndHides) {
    button->Close();
    EXPECT_FALSE(button->Interactable());
    // Interaction is off at once, but hiding is checked only after the shrink has had time to run.
    Engine::Advance(0.3);
    EXPECT_FALSE(button->GetNode()->ActiveSelf());
}

}  // namespace
