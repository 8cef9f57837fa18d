// Halloween played through the harness: the knock words one after the other, the door that opens
// 1.75 s after its tap with its closed picture fading from 70 % of the turn, the hand's two taps and its
// grab, the last bubbles after the grab and the next button that ends the level.
#include <gtest/gtest.h>

#include <glm/geometric.hpp>

#include "engine/core/Node.h"
#include "engine/core/runtime/Time.h"
#include "environments/halloween/EnvironmentHalloween.h"
#include "environments/halloween/EnvironmentHalloweenDoor.h"
#include "environments/halloween/EnvironmentHalloweenHand.h"
#include "levelflow/helpers/PopupController.h"
#include "levelflow/helpers/PopupSpawner.h"
#include "tests/environments/EpisodePlay.h"

using engine::Node;

namespace {

double Now() { return engine::Time::time; }

TEST(Halloween, TheKnockOpensTheDoorAndTheHandGrabsOnItsSecondTap) {
    EpisodePlay p;
    ASSERT_TRUE(p.Start(eEnvironments::Halloween));
    double grabbedAt = -1;
    auto grabbed = EnvironmentHalloweenHand::OnGrabbed.Subscribe([&] { grabbedAt = Now(); });
    ASSERT_TRUE(p.PlayToEpisode());
    auto* house = p.As<EnvironmentHalloween>();
    ASSERT_NE(house, nullptr);
    EnvironmentHalloweenDoor* door = house->_door.Get();
    EnvironmentHalloweenHand* hand = house->_halloweenHand.Get();
    ASSERT_TRUE(door && hand);
    ASSERT_EQ(door->_knockTexts.size(), 3u);

    ASSERT_TRUE(p.h.AdvanceUntil([&] { return house->_popupGhost->OpenedCount() > 0; }, 20)) << "the ghost never booed";
    EXPECT_FALSE(door->IsArmed());
    ASSERT_TRUE(p.h.AdvanceUntil([&] { return door->IsArmed(); }, 20));
    EXPECT_FALSE(hand->IsArmed());

    // The knock: word i starts i x 0.1 s after the tap.
    p.TapNode(*door->GetNode());
    const double tapAt = Now();
    auto grown = [&](int i) { return door->_knockTexts[static_cast<size_t>(i)]->LocalScale().x > 0; };
    p.h.Advance(0.15);
    EXPECT_TRUE(grown(0));
    EXPECT_TRUE(grown(1));
    EXPECT_FALSE(grown(2));
    p.h.Advance(0.1);  // 0.25 s
    EXPECT_TRUE(grown(2));

    // The door turns 1.75 s after the tap; the closed picture fades from 0.7 of its 1 s turn.
    Node* pivot = door->_doorPivot.Get();
    auto turned = [&] { return glm::length(pivot->LocalEulerAngles()) > 0.01f; };
    p.h.Advance(1.7 - (Now() - tapAt));
    EXPECT_FALSE(turned());
    EXPECT_FLOAT_EQ(house->_closedLights[0]->GetColor().a, 0);
    p.h.Advance(0.1);  // 1.8 s
    EXPECT_TRUE(turned());
    EXPECT_GT(house->_closedLights[0]->GetColor().a, 0);
    p.h.Advance(1.75 + 0.65 - (Now() - tapAt));
    EXPECT_FLOAT_EQ(door->_doolImage->GetColor().a, 1) << "still whole at 65 % of the turn";
    EXPECT_TRUE(turned());
    p.h.Advance(0.15);  // 80 % of the turn
    EXPECT_LT(door->_doolImage->GetColor().a, 1);
    for (auto& word : door->_knockTexts) EXPECT_FALSE(word->ActiveSelf()) << "the knock words are gone";

    // The trick bubble types, then the hand: the first tap closes the bubble and zooms in.
    ASSERT_TRUE(p.h.AdvanceUntil([&] { return hand->IsArmed(); }, 20));
    EXPECT_TRUE(house->_popupTrick->GetNode()->ActiveSelf());
    p.TapNode(*hand->GetNode());
    ASSERT_TRUE(p.h.AdvanceUntil([&] { return house->IsFocused(); }, 5));
    EXPECT_FALSE(house->_popupTrick->GetNode()->ActiveSelf());
    EXPECT_TRUE(hand->_dollMoveAnimator->Enabled());
    ASSERT_TRUE(p.h.AdvanceUntil([&] { return hand->IsArmed(); }, 5)) << "the hand re-arms for its second tap";
    EXPECT_TRUE(hand->IsSecondTap);

    const int order = hand->_spriteRenderers.front()->SortingOrder();
    p.TapNode(*hand->GetNode());
    p.h.Advance(0.05);
    EXPECT_EQ(hand->_spriteRenderers.front()->SortingOrder(), order);
    p.h.Advance(0.1);  // 0.15 s
    EXPECT_EQ(hand->_spriteRenderers.front()->SortingOrder(), order + 50);

    // The grab clip's event: the startled words, the last bubbles 0.3 s later.
    ASSERT_TRUE(p.h.AdvanceUntil([&] { return grabbedAt >= 0; }, 5)) << "the grab clip never called OnHandGrabbed";
    EXPECT_TRUE(hand->_omgTexts.front()->ActiveSelf());
    PopupController* last = house->_popupTerrifying->_popups.front().Get();
    ASSERT_TRUE(p.h.AdvanceUntil([&] { return last->GetNode()->ActiveSelf(); }, 5));
    EXPECT_NEAR(Now() - grabbedAt, 0.3, 0.04);
    ASSERT_TRUE(p.h.AdvanceUntil([&] { return !house->_popupTerrifying->IsPlaying(); }, 20));
    const double closedAt = Now();
    EXPECT_FALSE(house->IsFocused());
    ASSERT_TRUE(p.h.AdvanceUntil([&] { return house->NextButton->ActiveInHierarchy(); }, 5));
    EXPECT_NEAR(Now() - closedAt, 1, 0.04);
    ASSERT_TRUE(p.FinishThroughNextButton());
    EXPECT_EQ(p.Marks(), (std::vector<std::string>{"episode", "stars", "capture", "completed"}));
}

}  // namespace
