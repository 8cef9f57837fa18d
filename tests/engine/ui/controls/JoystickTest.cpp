#include <cmath>

#include "engine/ui/controls/Joystick.h"
#include "tests/engine/ui/UITest.h"

using namespace engine;
using namespace uitest;

namespace {

class JoystickTest : public UITest {
protected:
    // A 200x200 pad centred at (300, 400) with a knob inside.
    void SetUp() override {
        UITest::SetUp();
        auto* canvas = MakeCanvas("Canvas");
        Node* pad = MakeBox("Joystick", canvas->GetNode(), {300, 400}, {200, 200});
        stick = pad->AddComponent<Joystick>();
        Node* knob = Node::Create("Knob", pad);
        knob->AddComponent<Image>();
        RectTransform::Of(knob)->SetSizeDelta({60, 60});
        stick->SetKnob(RectTransform::Of(knob));
    }
    Joystick* stick = nullptr;
};

TEST_F(JoystickTest, DirectionFollowsThePointerWithinTheRadius) {
    Press({350, 400});  // half the radius to the right, pressed on the knob's image
    EXPECT_NEAR(stick->Direction().x, 0.5f, 1e-5f);
    EXPECT_NEAR(stick->Direction().y, 0.0f, 1e-5f);
    EXPECT_EQ(stick->Knob()->AnchoredPosition(), glm::vec2(50, 0));
    MoveTo({300, 200});  // twice the radius down: length capped at 1
    EXPECT_NEAR(stick->Direction().y, -1.0f, 1e-5f);
    EXPECT_NEAR(stick->Magnitude(), 1.0f, 1e-5f);
    MoveTo({400, 500});  // diagonal past the edge: normalised
    EXPECT_NEAR(stick->Direction().x, std::sqrt(0.5f), 1e-5f);
    EXPECT_NEAR(stick->Direction().y, std::sqrt(0.5f), 1e-5f);
    EXPECT_TRUE(stick->IsHeld());
    Release({400, 500});
    EXPECT_EQ(stick->Direction(), glm::vec2(0));
    EXPECT_EQ(stick->Knob()->AnchoredPosition(), glm::vec2(0));
}

TEST_F(JoystickTest, DeadZoneHandleRangeFloatingAndDisable) {
    stick->SetDeadZone(0.2f);
    stick->SetHandleRange(0.5f);
    Press({310, 400});  // 0.1 of the radius: inside the dead zone
    EXPECT_EQ(stick->Direction(), glm::vec2(0));
    MoveTo({300, 480});
    EXPECT_NEAR(stick->Direction().y, 0.8f, 1e-5f);
    EXPECT_EQ(stick->Knob()->AnchoredPosition(), glm::vec2(0, 40));  // half the travel
    stick->GetNode()->SetActive(false);                              // hidden mid-drag: released
    EXPECT_EQ(stick->Direction(), glm::vec2(0));
    Release({300, 480});

    stick->GetNode()->SetActive(true);
    stick->SetDeadZone(0);
    stick->SetMode(JoystickMode::Floating);
    auto* pad = stick->GetRectTransform();
    Press({380, 330});  // the pad jumps under the finger
    EXPECT_EQ(pad->ScreenPosition(), glm::vec2(380, 330));
    EXPECT_EQ(stick->Direction(), glm::vec2(0));
    MoveTo({380, 430});
    EXPECT_NEAR(stick->Direction().y, 1.0f, 1e-5f);
    Release({380, 430});
    EXPECT_EQ(pad->ScreenPosition(), glm::vec2(300, 400));
}

}  // namespace
