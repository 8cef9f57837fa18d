// The birthday party played through the harness: the greeting texts in turn until the candle tap, the
// text shown just before it still shrinking on its own timer, the two reveals showing clothing cards 0
// and 1 (also in a party after an earlier one), a tap on the gifts during a reveal that does nothing,
// and the next button after the last bubbles.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Node.h"
#include "engine/core/SceneManager.h"
#include "engine/core/runtime/Time.h"
#include "environments/birthday/BirthdayPartyCandle.h"
#include "environments/birthday/BirthdayPartyGiftBox.h"
#include "environments/birthday/BirthdayTextSpawner.h"
#include "environments/birthday/EnvironmentBirthdayParty.h"
#include "levelflow/helpers/PopupSpawner.h"
#include "levelflow/level/LevelManager.h"
#include "meta/UnlockScreen.h"
#include "meta/Unlocker.h"
#include "tests/environments/EpisodePlay.h"

using engine::Node;

namespace {

double Now() { return engine::Time::time; }

TEST(BirthdayParty, TextsFloatUntilTheCandleThenEachGiftRevealsItsOwnCard) {
    EpisodePlay p;
    ASSERT_TRUE(p.Start(eEnvironments::BirthdayParty));
    LevelManager::Instance()->ClothIndex = 2;  // as an earlier party in this game leaves it
    ASSERT_TRUE(p.PlayToEpisode());
    auto* party = p.As<EnvironmentBirthdayParty>();
    ASSERT_NE(party, nullptr);
    Node* root = party->GetNode();
    auto* texts = root->GetComponentInChildren<BirthdayTextSpawner>();
    auto* candle = root->GetComponentInChildren<BirthdayPartyCandle>();
    auto* box = root->GetComponentInChildren<BirthdayPartyGiftBox>();
    ASSERT_TRUE(texts && candle && box);
    ASSERT_EQ(texts->_texts.size(), 3u);

    // The texts come in turn: 0, 1, 2, 0.
    std::vector<int> order;
    std::vector<bool> was(3, false);
    auto watch = [&] {
        int appeared = -1;
        for (int i = 0; i < 3; ++i) {
            bool on = texts->_texts[static_cast<size_t>(i)]->ActiveSelf();
            if (on && !was[static_cast<size_t>(i)]) appeared = i;
            was[static_cast<size_t>(i)] = on;
        }
        if (appeared >= 0) order.push_back(appeared);
        return appeared;
    };
    for (int frame = 0; frame < 60 * 15 && order.size() < 4; ++frame) {
        p.h.Frames(1);
        watch();
    }
    ASSERT_EQ(order.size(), 4u);
    for (size_t i = 1; i < order.size(); ++i)
        EXPECT_EQ(order[i], (order[i - 1] + 1) % 3) << "in turn, then round again";
    ASSERT_TRUE(p.h.AdvanceUntil([&] { return candle->IsArmed(); }, 20));

    // The candle tap right after a text appeared: it still shrinks 2 s later, and none follows.
    int shown = -1;
    ASSERT_TRUE(p.h.AdvanceUntil([&] { return (shown = watch()) >= 0; }, 5));
    const double shownAt = Now();
    p.TapNode(*candle->GetNode());
    EXPECT_FALSE(texts->_isSpawning);
    Node* last = texts->_texts[static_cast<size_t>(shown)].Get();
    p.h.Advance(1.9 - (Now() - shownAt));
    EXPECT_NEAR(last->LocalScale().x, 1, 1e-3);
    p.h.Advance(0.5);
    EXPECT_FALSE(last->ActiveSelf()) << "it scaled down on its own timer";
    const size_t passes = order.size();
    for (int frame = 0; frame < 60 * 4; ++frame) {
        p.h.Frames(1);
        watch();
    }
    EXPECT_EQ(order.size(), passes) << "no text after the candle tap";

    // Two reveals, cards 0 then 1, each with the clothing title.
    auto* unlocker = Unlocker::Instance();
    ASSERT_NE(unlocker, nullptr);
    for (int gift = 0; gift < 2; ++gift) {
        SCOPED_TRACE(gift);
        ASSERT_TRUE(p.h.AdvanceUntil([&] { return box->IsArmed(); }, 30));
        // The earlier reveal still covers the scene while it fades out.
        ASSERT_TRUE(
            p.h.AdvanceUntil([&] { return engine::SceneManager::FindObjectsOfType<UnlockScreen>().empty(); }, 5));
        p.TapNode(*box->GetNode());
        UnlockScreen* screen = nullptr;
        ASSERT_TRUE(p.h.AdvanceUntil(
            [&] {
                for (auto* open : engine::SceneManager::FindObjectsOfType<UnlockScreen>())
                    if (open->IsWaitingForPress()) screen = open;
                return screen != nullptr;
            },
            5));
        const int reveals = unlocker->RevealsShown();
        p.TapNode(*box->GetNode());  // during the reveal: nothing more
        p.h.Frames(2);
        EXPECT_EQ(unlocker->RevealsShown(), reveals);
        EXPECT_EQ(box->_giftIndex, gift);
        ASSERT_TRUE(p.h.AdvanceUntil([&] { return screen->IsOpened(); }, 2));
        EXPECT_EQ(LevelManager::Instance()->ClothIndex, gift) << "the card shown";
        ASSERT_TRUE(p.h.AdvanceUntil([&] { return box->_giftIndex == gift + 1; }, 10));
        EXPECT_EQ(screen ? screen->_unlockedText->GetText() : "", "服装解锁");
        EXPECT_FALSE(box->_giftsClosed[static_cast<size_t>(gift)]->ActiveSelf());
        EXPECT_TRUE(box->_giftsOpen[static_cast<size_t>(gift)]->ActiveSelf());
    }
    EXPECT_EQ(unlocker->RevealsShown(), 2);
    ASSERT_TRUE(p.FinishThroughNextButton(40));
    EXPECT_EQ(p.Marks(), (std::vector<std::string>{"episode", "stars", "capture", "completed"}));
}

}  // namespace
