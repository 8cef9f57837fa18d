// The pub played through the harness: the shelf closed through the opening bubbles, the hint hand's
// first visit, one pour at a time, the layers' masks and the mix, no hint after the filling pour, one
// straw, the focus let go, the drink, the phone and the next button that ends the level. Then the
// glass alone: the mask heights for other layer counts, one colour poured three times, and a shelf
// with nothing to visit.
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Node.h"
#include "engine/core/building/Templates.h"
#include "engine/core/common/Log.h"
#include "engine/core/runtime/Time.h"
#include "engine/render/cameras/Camera.h"
#include "environments/phone/PubPhone.h"
#include "environments/phone/PubPhoneNotification.h"
#include "environments/pub/EnvironmentPub.h"
#include "environments/pub/EnvironmentPubBottle.h"
#include "environments/pub/EnvironmentPubBottleZone.h"
#include "environments/pub/EnvironmentPubGlass.h"
#include "environments/pub/EnvironmentPubPipe.h"
#include "framework/config/GameConfig.h"
#include "levelflow/helpers/PopupSpawner.h"
#include "levelflow/level/LevelManager.h"
#include "tests/environments/EpisodePlay.h"

using engine::Node;

namespace {

double Now() { return engine::Time::time; }

// The layer counts from 0 and must exist in the glass. Heights are cumulative: a higher layer's
// mask includes the layers below it, so with three layers they read 5, 10 and 15.
float MaskHeight(const EnvironmentPubGlass& glass, int layer) {
    return glass.Liquids[static_cast<size_t>(layer)].Mask->LocalScale().y;
}

engine::Color LayerColor(const EnvironmentPubGlass& glass, int layer) {
    return glass.Liquids[static_cast<size_t>(layer)].LiquidSprite->GetColor();
}

// Compares red, green and blue within 1e-4, since mixed colours come out of float arithmetic;
// alpha is left out.
void ExpectColor(engine::Color actual, engine::Color expected) {
    EXPECT_NEAR(actual.r, expected.r, 1e-4);
    EXPECT_NEAR(actual.g, expected.g, 1e-4);
    EXPECT_NEAR(actual.b, expected.b, 1e-4);
}

// In the full play these have to equal the colours the red and blue bottles pour, because the
// expected mix is worked out from them. The tests of the glass alone raise them directly.
const engine::Color Red{0.9f, 0.15f, 0.2f, 1};
const engine::Color Blue{0.15f, 0.35f, 0.95f, 1};

TEST(Pub, TheDrinkIsMixedAndDrunkAndThePhoneMessageEndsTheLevel) {
    EpisodePlay p;
    ASSERT_TRUE(p.Start(eEnvironments::Pub));
    const auto& config = *TulvoSDK::GameConfig::Instance();
    const auto& pubVars = config.Environments.Pub;
    const float completeDelay = config.Game.EnvironmentStage.DelayToCompleteButton;
    // The pouring order, the mask heights and the mean colour below are written for three layers,
    // so the test stops here if the configured amount differs.
    ASSERT_EQ(pubVars.TargetBottleAmount, 3);
    int pours = 0, dones = 0, drinks = 0, sent = 0;
    double pipeAt = -1, sentAt = -1, readyAt = -1;
    auto poured = EnvironmentPubBottle::OnAddLiquid.Subscribe([&](engine::Color) { ++pours; });
    auto done = TapInteraction::OnInteractionDone.Subscribe([&] { ++dones; });
    auto piped = EnvironmentPubPipe::OnPipeMoved.Subscribe([&] { pipeAt = Now(); });
    auto drunk = EnvironmentPubGlass::OnDrinked.Subscribe([&] { ++drinks; });
    auto message = PubPhone::OnMessageSend.Subscribe([&] {
        ++sent;
        sentAt = Now();
    });
    // A stage becoming ready before the message was sent is ignored, and so is a second one after
    // it. That leaves the first readiness that follows the message, which is the one timed at the
    // end.
    auto ready = LevelManager::OnStageReadyToPass.Subscribe([&] {
        if (sentAt >= 0 && readyAt < 0) readyAt = Now();
    });
    ASSERT_TRUE(p.PlayToEpisode());
    auto* pub = p.As<EnvironmentPub>();
    ASSERT_NE(pub, nullptr);
    Node* shelf = p.Deep("Bottle Shelf");
    auto* zone = shelf->GetComponent<EnvironmentPubBottleZone>();
    auto* glass = p.Deep("Pub Glass")->GetComponent<EnvironmentPubGlass>();
    // Looks the bottle up by node name at each use and does not check for a missing one, so the
    // names have to match the template.
    auto bottle = [&](const char* name) { return p.Deep(name)->GetComponent<EnvironmentPubBottle>(); };

    // The opening bubbles play with the shelf closed; it opens when they have closed.
    ASSERT_TRUE(p.h.AdvanceUntil([&] { return pub->_popupSpawner->OpenedCount() > 0; }, 5));
    // Bubbles are open at this point. The tap that follows lands on a closed shelf, and the red
    // bottle staying shut shows that the tap was dropped and not kept for later.
    EXPECT_FALSE(zone->IsArmed());
    p.TapNode(*shelf);
    EXPECT_FALSE(bottle("Bottle Red")->IsArmed());
    ASSERT_TRUE(p.h.AdvanceUntil([&] { return zone->IsArmed(); }, 20));
    // The shelf may arm no earlier than the end of the bubbles, so the spawner has to be idle
    // already when the wait above returns.
    EXPECT_FALSE(pub->_popupSpawner->IsPlaying());

    p.TapNode(*shelf);
    p.h.Frames(1);
    EXPECT_TRUE(bottle("Bottle Red")->IsArmed());
    EXPECT_TRUE(pub->IsFocused());
    // The hand sets out for index 1, not 0, so the first bottle it visits is the blue one. The
    // check after it compares local x values, hand against bottle.
    EXPECT_EQ(zone->HintIndex(), 1);
    p.h.Advance(0.3);  // the hand has reached its first bottle: index 1
    EXPECT_NEAR(zone->_movingHint->LocalPosition().x, bottle("Bottle Blue")->GetNode()->LocalPosition().x, 1e-4);

    // Red, blue, red; a second bottle tapped during a pour does nothing.
    const std::vector<const char*> order = {"Bottle Red", "Bottle Blue", "Bottle Red"};
    for (size_t i = 0; i < order.size(); ++i) {
        SCOPED_TRACE(order[i]);
        // The bottles are shut while one is pouring, so a tap made before this one has armed again
        // would be lost. On the third turn the red bottle has to open a second time.
        ASSERT_TRUE(p.h.AdvanceUntil([&] { return bottle(order[i])->IsArmed(); }, 5));
        p.TapNode(*bottle(order[i])->GetNode());
        p.h.Frames(2);
        EXPECT_TRUE(bottle(order[i])->IsPouring());
        EXPECT_FALSE(zone->IsHinting());
        // Yellow is tapped while the current bottle is still pouring. If that started a second
        // pour, the counts of pours and finished interactions below would run ahead of the loop.
        p.TapNode(*bottle("Bottle Yellow")->GetNode());
        p.h.Frames(2);
        EXPECT_FALSE(bottle("Bottle Yellow")->IsPouring());
        // The interaction ends after its liquid has gone in, so once the end is counted the pour
        // count and the layer's height must already agree with it.
        ASSERT_TRUE(p.h.AdvanceUntil([&] { return dones == static_cast<int>(i) + 1; }, 5));
        EXPECT_EQ(pours, static_cast<int>(i) + 1);
        // Three layers share 15 units, 5 apiece, so the heights after the pours are 5, 10 and 15.
        EXPECT_FLOAT_EQ(MaskHeight(*glass, static_cast<int>(i)), 5.0f * static_cast<float>(i + 1));
        if (i + 1 < order.size()) {  // the hint comes back 1.5 s after the pour
            // 1.45 s and then 0.1 s more lie on either side of the 1.5 s delay. The last pour is
            // left out because the glass is full after it and no hint is due.
            p.h.Advance(1.45);
            EXPECT_FALSE(zone->IsHinting());
            p.h.Advance(0.1);
            EXPECT_TRUE(zone->IsHinting());
        }
    }
    // Full: the bottles are shut, the shelf closed, and no hint comes back.
    EXPECT_TRUE(zone->IsFilled());
    // 2 s is longer than the hint's 1.5 s delay, so a hint still scheduled by the filling pour
    // would have appeared by now.
    p.h.Advance(2.0);
    EXPECT_FALSE(zone->IsHinting());
    EXPECT_FALSE(zone->_movingHint->ActiveSelf());
    EXPECT_FALSE(bottle("Bottle Red")->IsArmed());
    EXPECT_FALSE(zone->IsArmed());
    EXPECT_TRUE(glass->IsArmed());

    // The shake blends the three layers into their mean.
    p.TapNode(*glass->GetNode());
    // The extra 0.05 s puts the reading just past the end of the shake, when the blend has
    // finished.
    p.h.Advance(pubVars.GlassShakeDuration + 0.05);
    // The mean is taken over layers, not over distinct colours, so red counts twice. For the red
    // channel that is (0.9 * 2 + 0.15) / 3 = 0.65, and for blue (0.2 * 2 + 0.95) / 3 = 0.45.
    const engine::Color mixed{(Red.r * 2 + Blue.r) / 3, (Red.g * 2 + Blue.g) / 3, (Red.b * 2 + Blue.b) / 3, 1};
    for (int layer = 0; layer < 3; ++layer) ExpectColor(LayerColor(*glass, layer), mixed);

    // One straw goes in; the other is shut at once.
    auto* pink = p.Deep("Straw Pink")->GetComponent<EnvironmentPubPipe>();
    auto* striped = p.Deep("Straw Striped")->GetComponent<EnvironmentPubPipe>();
    ASSERT_TRUE(p.h.AdvanceUntil([&] { return pink->IsArmed(); }, 2));
    // Remembered before the first straw is tapped, so that the check further down can tell that
    // the second straw did not leave its place.
    Node* stripedParent = striped->GetNode()->Parent();
    p.TapNode(*pink->GetNode());
    p.h.Frames(1);
    EXPECT_FALSE(striped->IsArmed());
    // Tapped while the pink straw is still on its way. Just one of them may end under the glass's
    // target, so the striped one must keep the parent saved above.
    p.TapNode(*striped->GetNode());
    ASSERT_TRUE(p.h.AdvanceUntil([&] { return pipeAt >= 0; }, 3));
    EXPECT_EQ(pink->GetNode()->Parent(), pub->PipeTargetPos.Get());
    EXPECT_EQ(striped->GetNode()->Parent(), stripedParent);
    // The focus is let go half the completion delay after the straw has arrived. The two steps
    // look 0.05 s before and 0.05 s after that moment.
    p.h.Advance(0.5 * completeDelay - 0.05);
    EXPECT_TRUE(pub->IsFocused());
    p.h.Advance(0.1);
    EXPECT_FALSE(pub->IsFocused());

    // The glass goes to the doll and drains, once; then the closing bubbles and the notification.
    ASSERT_TRUE(p.h.AdvanceUntil([&] { return drinks > 0; }, 10));
    EXPECT_NEAR(glass->GetNode()->Position().x, glass->_glassTargetPos->Position().x, 1e-4);
    // The mask over the whole drink has shrunk to zero height by the time the event is raised, and
    // the glass is still at the doll, so the drinking ends before the glass goes anywhere else.
    EXPECT_FLOAT_EQ(glass->_bigMask->LocalScale().y, 0);
    auto* notification = p.Deep("Phone Notification")->GetComponent<PubPhoneNotification>();
    ASSERT_TRUE(p.h.AdvanceUntil([&] { return notification->IsArmed(); }, 20));
    // The notification must wait for the closing bubbles, so they have to be over once it can be
    // tapped.
    EXPECT_FALSE(pub->_afterDrink->IsPlaying());
    p.h.Advance(0.5);
    p.TapNode(*notification->GetNode());
    auto* phone = p.Deep("Phone")->GetComponent<PubPhone>();
    ASSERT_TRUE(p.h.AdvanceUntil([&] { return phone->IsArmed(); }, 3));
    p.TapNode(*phone->GetNode());
    ASSERT_TRUE(p.h.AdvanceUntil([&] { return readyAt >= 0; }, 10));
    // Counted this late so that a second drink or a second message raised during the phone part
    // would be caught too.
    EXPECT_EQ(drinks, 1);
    EXPECT_EQ(sent, 1);
    EXPECT_NEAR(readyAt - sentAt, completeDelay, 0.05);
    ASSERT_TRUE(p.FinishThroughNextButton());
    EXPECT_EQ(p.Marks().back(), "completed");
}

// The glass alone, out of a level: pours raised as the bottles raise them.
class PubGlassTest : public ::testing::Test {
protected:
    // One test below writes its own layer count into the shared configuration. Clearing it before
    // and after each test keeps that count from reaching the others.
    void SetUp() override { TulvoSDK::GameConfig::ClearForTests(); }
    void TearDown() override { TulvoSDK::GameConfig::ClearForTests(); }
    // Builds a fresh pub and returns its glass. A test may call this several times: the camera is
    // made just once, while root moves on to the newest pub, so the caller has to destroy the
    // previous one first. A changed configuration must be written before the call.
    EnvironmentPubGlass* Build() {
        if (!engine::Camera::Main()) {
            Node* camera = Node::Create("Main Camera");
            camera->SetTag("MainCamera");
            camera->SetPosition({0, 0, -10});
            camera->AddComponent<engine::Camera>()->SetOrthographicSize(9.6f);
        }
        root = engine::Templates::Instantiate("EnvironmentPub");
        h.Frames(1);
        return root->FindDeep("Pub Glass")->GetComponent<EnvironmentPubGlass>();
    }
    EnvironmentPubBottle* Bottle(const char* name) const {
        return root->FindDeep(name)->GetComponent<EnvironmentPubBottle>();
    }
    GameHarness h;
    Node* root = nullptr;
};

TEST_F(PubGlassTest, TheFullHeightIsFifteenStepsInWholeStepsOfTheLayerCount) {
    struct Case {
        int layers;
        float full;
    };
    // The height of one layer is 15 divided by the count, rounded down, and the full height is
    // that times the count. Four layers give 3 * 4 = 12 and seven give 2 * 7 = 14, while three and
    // five divide evenly and reach 15.
    for (Case c : {Case{3, 15}, Case{4, 12}, Case{5, 15}, Case{7, 14}}) {
        SCOPED_TRACE(c.layers);
        TulvoSDK::GameConfig::Instance()->Environments.Pub.TargetBottleAmount = c.layers;
        EnvironmentPubGlass* glass = Build();
        int filled = 0;
        auto sub = EnvironmentPubGlass::OnGlassFilled.Subscribe([&] { ++filled; });
        // The pours are raised back to back with no frame between them, so the glass has to count
        // each one as it comes and not once a frame.
        for (int i = 0; i < c.layers; ++i) EnvironmentPubBottle::OnAddLiquid.Raise(Red);
        h.Advance(1.0);
        EXPECT_EQ(filled, 1);
        EXPECT_FLOAT_EQ(MaskHeight(*glass, c.layers - 1), c.full);
        EXPECT_TRUE(glass->IsArmed());
        // The index equals the number of layers once the glass is full. One more step would point
        // past the last layer, so the extra pour has to leave it alone.
        EnvironmentPubBottle::OnAddLiquid.Raise(Blue);  // a pour into the full glass is ignored
        EXPECT_EQ(glass->LiquidIndex(), c.layers);
        // The pour event is static, so a glass left over from this turn would hear the next turn's
        // pours as well. The frame afterwards lets the destruction take effect before the next pub
        // is built.
        engine::Engine::Destroy(root);
        h.Frames(1);
    }
}

TEST_F(PubGlassTest, OneColourPouredThreeTimesKeepsItsColourThroughTheShake) {
    EnvironmentPubGlass* glass = Build();
    for (int i = 0; i < 3; ++i) EnvironmentPubBottle::OnAddLiquid.Raise(Blue);
    h.Frames(1);
    // The mean of three equal colours must be that colour again, and it is available before the
    // glass has been shaken.
    ExpectColor(glass->MixedColor(), Blue);
    int shaken = 0;
    auto sub = EnvironmentPubGlass::OnGlassShaked.Subscribe([&] { ++shaken; });
    EXPECT_TRUE(h.Tap("Pub Glass"));
    h.Advance(1.0);
    EXPECT_EQ(shaken, 1);
    for (int layer = 0; layer < 3; ++layer) ExpectColor(LayerColor(*glass, layer), Blue);
}

TEST_F(PubGlassTest, APourStartedWithinTheHintsDelayKeepsTheHintAway) {
    Build();
    auto* zone = root->FindDeep("Bottle Shelf")->GetComponent<EnvironmentPubBottleZone>();
    int dones = 0;
    auto done = TapInteraction::OnInteractionDone.Subscribe([&] { ++dones; });
    // Opens the bottles directly, in place of the tap on the shelf that does it in the full play.
    zone->ActivateInteractions();
    h.Frames(1);
    ASSERT_TRUE(h.Tap("Bottle Red"));
    ASSERT_TRUE(h.AdvanceUntil([&] { return dones == 1; }, 5));
    // The first pour's hint is due 1.5 s after its end. The second pour starts about 0.5 s into
    // that delay, so the due time falls while it is running and the hint has to be dropped.
    h.Advance(0.5);
    ASSERT_TRUE(h.Tap("Bottle Blue"));
    h.Frames(2);
    ASSERT_TRUE(Bottle("Bottle Blue")->IsPouring());
    h.Advance(1.1);  // 1.6 s after the first pour came back, while the second pours
    EXPECT_FALSE(zone->IsHinting());
    ASSERT_TRUE(h.AdvanceUntil([&] { return dones == 2; }, 5));
    // The delay is counted anew from the end of the second pour, again looked at just before and
    // just after 1.5 s.
    h.Advance(1.45);
    EXPECT_FALSE(zone->IsHinting());
    h.Advance(0.1);
    EXPECT_TRUE(zone->IsHinting());
}

TEST_F(PubGlassTest, AShelfWithNothingToVisitLogsAndStartsNoHint) {
    Build();
    auto* zone = root->FindDeep("Bottle Shelf")->GetComponent<EnvironmentPubBottleZone>();
    zone->_bottles.clear();
    zone->ActivateInteractions();
    h.Advance(1.0);
    // The text is matched character by character, full-width punctuation included, so a change to
    // the message has to be made here too.
    EXPECT_TRUE(h.LogContains("_movingHint=>Bottle Hint；  _bottles.Length=》0"));
    EXPECT_FALSE(zone->IsHinting());
    // With no bottle to go to, the index stays at 0 and does not move on to 1 as it does on a
    // stocked shelf.
    EXPECT_EQ(zone->HintIndex(), 0);
}

}  // namespace
