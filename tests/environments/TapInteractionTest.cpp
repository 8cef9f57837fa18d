// Tap props arm at the episode start unless connected, close on their tap with a haptic pulse, re-open
// once when they have a second tap, and stay open when they close themselves; a tap zone arms the props
// behind it.
#include <gtest/gtest.h>

#include "environments/TapInteraction.h"
#include "environments/TapInteractionZone.h"
#include "tests/environments/EnvironmentTestScene.h"

using engine::Node;

namespace {

// The free prop must arm on the start event itself, with no frame in between, and show its hand;
// the connected prop must ignore both that event and a tap.
TEST_F(EnvironmentTest, ATapPropArmsAtTheEpisodeStartUnlessConnectedAndClosesOnItsTap) {
    TapInteraction* free = nullptr;
    TapInteraction* connected = nullptr;
    Build([&](TestEnvironment&, Node* root) {
        free = EnvironmentKit::AddTapProp(root, "Lamp", "Lamp", 1.5f, {-2, 0, 0});
        connected = EnvironmentKit::AddTapProp(root, "Door", "Door", 1.5f, {2, 0, 0});
        connected->IsConnected = true;
    });
    h.Frames(1);
    EXPECT_FALSE(free->IsArmed());
    EXPECT_FALSE(free->TutorialHand->ActiveSelf());
    EnvironmentBase::OnEnvironmentActions.Raise();
    EXPECT_TRUE(free->IsArmed());
    EXPECT_TRUE(free->TutorialHand->ActiveSelf());
    EXPECT_FALSE(connected->IsArmed());
    // Passes whether the tap finds nothing to hit or is taken without effect; what matters is that
    // the tap does not arm the prop.
    EXPECT_FALSE(h.Tap("Door") && connected->IsArmed());

    size_t haptics = h.HapticCount();
    ASSERT_TRUE(h.Tap("Lamp"));
    EXPECT_EQ(h.HapticCount(), haptics + 1);
    EXPECT_FALSE(free->IsArmed());
    EXPECT_FALSE(free->TutorialHand->ActiveSelf());
    // Long enough for a re-opening to show, had the prop been given a second tap.
    h.Advance(2);
    EXPECT_FALSE(free->IsArmed());  // no second tap
}

TEST_F(EnvironmentTest, ASecondTapPropReopensOnceAndAManualOneStaysOpen) {
    TapInteraction* twice = nullptr;
    TapInteraction* manual = nullptr;
    Build([&](TestEnvironment&, Node* root) {
        twice = EnvironmentKit::AddTapProp(root, "Bell", "Bell", 1.5f, {-2, 0, 0});
        twice->HasSecondTap = true;
        // The checks bracket this delay: at 0.7 s the prop is still closed, and at 0.7 + 0.15 =
        // 0.85 s it is open again.
        twice->ReOpenDelay = 0.8f;
        manual = EnvironmentKit::AddTapProp(root, "Radio", "Radio", 1.5f, {2, 0, 0});
        // A prop that closes itself is expected to stay armed after each tap, so both taps on it
        // count.
        manual->IsClosingManual = true;
    });
    h.Frames(1);
    EnvironmentBase::OnEnvironmentActions.Raise();

    ASSERT_TRUE(h.Tap("Bell"));
    EXPECT_FALSE(twice->IsArmed());
    h.Advance(0.7);
    EXPECT_FALSE(twice->IsArmed());
    h.Advance(0.15);
    EXPECT_TRUE(twice->IsArmed());
    EXPECT_TRUE(twice->IsSecondTap);
    // The re-opening uses up the second tap, which is why the next tap closes the prop for good.
    EXPECT_FALSE(twice->HasSecondTap);
    ASSERT_TRUE(h.Tap("Bell"));
    h.Advance(2);
    EXPECT_FALSE(twice->IsArmed());  // never a third time

    size_t haptics = h.HapticCount();
    ASSERT_TRUE(h.Tap("Radio"));
    h.Advance(0.5);  // past the haptic cool-down
    ASSERT_TRUE(h.Tap("Radio"));
    EXPECT_TRUE(manual->IsArmed());
    // One pulse for each of the two taps; without the half second between them the cool-down could
    // swallow the second.
    EXPECT_EQ(h.HapticCount(), haptics + 2);
}

// Follows a zone through its whole use: it arms on the start event, and its tap disarms it, arms
// the prop below its node and moves the camera to the zoom target.
TEST_F(EnvironmentTest, ATapZoneArmsThePropsBehindItAndFocusesOnItsZoomTarget) {
    TapInteractionZone* zone = nullptr;
    TapInteraction* glass = nullptr;
    auto* env = Build([&](TestEnvironment&, Node* root) {
        Node* node = EnvironmentKit::AddSprite(root, "Bar Counter", "Bar", 4, 10, {0, -2, 0.2f})->GetNode();
        zone = node->AddComponent<TapInteractionZone>();
        zone->SelfCollider = node->AddComponent<engine::BoxCollider>();
        static_cast<engine::BoxCollider*>(zone->SelfCollider.Get())->SetSize({4, 4, 0.2f});
        zone->ZoomPos = Node::Create("Bar Zoom", root);
        glass = EnvironmentKit::AddTapProp(node, "Glass", "Glass", 0.8f, {0, 3, -0.5f});
        // Connected, so the start event leaves the glass alone and only the zone's tap can arm it.
        glass->IsConnected = true;
        // Called after the glass has been added below the node, so that the zone can find it
        // there.
        zone->SetRef();
    });
    h.Frames(1);
    EnvironmentBase::OnEnvironmentActions.Raise();
    EXPECT_TRUE(zone->IsArmed());
    EXPECT_FALSE(glass->IsArmed());
    ASSERT_TRUE(h.Tap("Bar Counter"));
    EXPECT_FALSE(zone->IsArmed());
    EXPECT_TRUE(glass->IsArmed());
    EXPECT_TRUE(env->IsFocused());
    // The camera's follow target is compared by node, which tells the zone's own zoom point from
    // the environment's usual target.
    EXPECT_EQ(env->VCam->Follow(), h.FindIncludingInactive("Bar Zoom"));
    env->DisableFocusCam();
    EXPECT_FALSE(env->IsFocused());
    EXPECT_EQ(env->VCam->Follow(), env->GetNode());  // back on its own target
}

}  // namespace
