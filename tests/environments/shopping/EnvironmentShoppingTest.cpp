// The shop played through the harness: the price table as picks land, a second bag sending the first
// home while the shoes keep their flag, the hints moving to the shoes only after the first pick, the
// saved picks and coins after the purchase (also a purchase dearer than the coins), a pick tapped after
// the purchase changing nothing, and Park2's doll wearing the saved picks (a bad index shows none).
#include <gtest/gtest.h>

#include "engine/core/Node.h"
#include "engine/core/SceneManager.h"
#include "engine/platform/storage/Prefs.h"
#include "environments/MultipleTapTutorial.h"
#include "environments/shopping/EnvironmentShopping.h"
#include "environments/shopping/InteractableItemGroup.h"
#include "environments/shopping/ShoppingItemInteraction.h"
#include "environments/shopping/ShoppingItemsManager.h"
#include "framework/managers/GameManagerBase.h"
#include "framework/prefs/PlayerPrefManager.h"
#include "levelflow/level/LevelManager.h"
#include "tests/environments/EpisodePlay.h"

using engine::Node;

namespace {

// One played shop together with its lookups. Open has to succeed before the other helpers are
// used, because several of them go through the shop pointer without a check.
struct Shop {
    EpisodePlay p;
    EnvironmentShopping* shop = nullptr;

    // The coins are stored before the level starts, so that it begins with them. Failure comes
    // back as false, so the caller can stop its own test, and success also means the shelves are
    // open, judged by the red bag being armed.
    bool Open(int coins) {
        engine::Prefs::SetInt("CoinsAmount", coins);
        if (!p.Start(eEnvironments::Shopping) || !p.PlayToEpisode()) return false;
        shop = p.As<EnvironmentShopping>();
        return shop && p.h.AdvanceUntil([&] { return Item("Red Bag")->IsArmed(); }, 10);
    }
    // Gives null both for an unknown name and for a node without the component.
    ShoppingItemInteraction* Item(const std::string& name) const {
        Node* n = p.Deep(name);
        return n ? n->GetComponent<ShoppingItemInteraction>() : nullptr;
    }
    // Shelf 0 holds the bags and shelf 1 the shoes; the index is not checked.
    MultipleTapTutorial* Hints(int shelf) const {
        return shop->_interactableItemGroups[shelf]->_multipleTapTutorial.Get();
    }
    // Taps the item and waits for it (and anything it sent home) to land.
    void Pick(const std::string& name) {
        // A failed assertion in here leaves this helper but not the test that called it, so the
        // test's later checks still run.
        ShoppingItemInteraction* item = Item(name);
        ASSERT_TRUE(item && item->IsArmed()) << name;
        p.TapNode(*item->GetNode());
        ASSERT_TRUE(p.h.AdvanceUntil([&] { return item->_isActive; }, 3)) << name;
        // The wait above ends when the new item lands. The extra half second gives the item it
        // replaced time to get home.
        p.h.Advance(0.5);
    }
    std::string Price() const { return shop->_priceText->GetText(); }
};

// The diary's reset after the completed screen, which commits the in-level coins.
void Reset(EpisodePlay& p) {
    TulvoSDK::GameManagerBase::Instance()->ResetGame();
    p.h.Advance(1);
}

}  // namespace

TEST(EnvironmentShopping, PricesPicksAndSavesThemAtThePurchase) {
    Shop s;
    ASSERT_TRUE(s.Open(200));
    EXPECT_EQ(s.Price(), "总价 : 0");
    EXPECT_FALSE(s.shop->_purchaseButton->ActiveSelf());
    EXPECT_TRUE(s.p.h.AdvanceUntil([&] { return s.Hints(0)->IsVisiting(); }, 1));
    EXPECT_FALSE(s.Hints(1)->IsVisiting()) << "the shoes wait for the first pick";

    struct Step {
        const char* pick;
        const char* price;
        const char* sentHome;  // the item of the same kind that went back to its shelf
    };
    // The price is the sum of the bag and the shoes now chosen, not a running total. The straw bag
    // costs 0 and the red one 50; the boots add 50 to make 100, and swapping them for the free
    // sandals brings it back to 50.
    const Step steps[] = {{"Straw Bag", "总价 : 0", nullptr},
                          {"Red Bag", "总价 : 50", "Straw Bag"},
                          {"Boots", "总价 : 100", nullptr},
                          {"Sandals", "总价 : 50", "Boots"}};
    for (const Step& step : steps) {
        SCOPED_TRACE(step.pick);
        s.Pick(step.pick);
        EXPECT_EQ(s.Price(), step.price);
        // The replaced item must be back under its old parent at exactly its old place, and armed,
        // so that it can be picked again.
        if (step.sentHome) {
            ShoppingItemInteraction* home = s.Item(step.sentHome);
            EXPECT_FALSE(home->_isActive);
            EXPECT_EQ(home->GetNode()->Parent(), home->_initialPos.Get());
            EXPECT_EQ(home->GetNode()->LocalPosition(), home->_initialLocalPos);
            EXPECT_TRUE(home->IsArmed());
        }
        // The first pick is free on purpose for this check: the hints move on and the purchase
        // button appears because something was chosen, even though the price still reads 0.
        if (std::string(step.pick) == "Straw Bag") {
            EXPECT_FALSE(s.Hints(0)->IsVisiting());
            EXPECT_TRUE(s.Hints(1)->IsVisiting()) << "the shoes' hints after the first pick";
            EXPECT_TRUE(s.shop->_purchaseButton->ActiveSelf());
        }
    }
    EXPECT_EQ(s.shop->_objectPriced, (std::array<bool, 2>{false, true})) << "the bag's flag kept by the shoes' change";
    // Positions in the lists: the red bag is 0 and the sandals are 1. Both can be read before the
    // purchase has been made.
    EXPECT_EQ(TulvoSDK::PlayerPrefManager::SelectedBag(), 0);
    EXPECT_EQ(TulvoSDK::PlayerPrefManager::SelectedShoe(), 1);

    int coins = TulvoSDK::PlayerPrefManager::Instance()->MidLevelCoins();
    EXPECT_EQ(coins, 210) << "the stage change paid 10";
    s.p.TapNode(*s.shop->_purchaseButton);
    s.p.h.Frames(2);
    // 210 coins less the price of 50 leave 160.
    EXPECT_EQ(TulvoSDK::PlayerPrefManager::Instance()->MidLevelCoins(), 160);
    EXPECT_FALSE(s.shop->_purchaseButton->ActiveSelf());
    // A pick tapped after the purchase changes nothing.
    ShoppingItemInteraction* star = s.Item("Star Bag");
    EXPECT_FALSE(star->IsArmed());
    // The star bag is already shut; tapping it anyway shows that the tap neither sends it flying
    // nor alters the choice or the price.
    s.p.TapNode(*star->GetNode());
    s.p.h.Advance(0.3);
    EXPECT_FALSE(star->IsInAir());
    EXPECT_EQ(TulvoSDK::PlayerPrefManager::SelectedBag(), 0);
    EXPECT_EQ(s.Price(), "总价 : 50");
    EXPECT_FALSE(s.Hints(0)->IsVisiting());
    EXPECT_FALSE(s.Hints(1)->IsVisiting());

    ASSERT_TRUE(s.p.h.AdvanceUntil(
        [&] { return std::find(s.p.Marks().begin(), s.p.Marks().end(), "completed") != s.p.Marks().end(); }, 10));
    EXPECT_TRUE(s.p.h.LogContains("截图")) << "the snapshot";
    Reset(s.p);
    // The stored amount is read after the reset, since that is what commits the coins held during
    // the level.
    EXPECT_EQ(s.p.h.PrefInt("CoinsAmount"), 160);
    // The default of -1 tells a missing entry from the red bag's real index 0.
    EXPECT_EQ(s.p.h.PrefInt("SelectedBag", -1), 0);
    EXPECT_EQ(s.p.h.PrefInt("SelectedShoe", -1), 1);
}

// Starting from 0, the stage change pays 10, while the red bag and the boots cost 50 + 50 = 100.
// The purchase therefore takes the 10 and ends at 0, not at -90, and the level still completes.
TEST(EnvironmentShopping, APurchaseDearerThanTheCoinsSpendsOnlyWhatThereIs) {
    Shop s;
    ASSERT_TRUE(s.Open(0));
    s.Pick("Red Bag");
    s.Pick("Boots");
    // The button grows into view, so the tap waits until it has nearly its full size.
    ASSERT_TRUE(s.p.h.AdvanceUntil([&] { return s.shop->_purchaseButton->LocalScale().x > 0.99f; }, 2));
    s.p.TapNode(*s.shop->_purchaseButton);
    s.p.h.Frames(2);
    EXPECT_EQ(TulvoSDK::PlayerPrefManager::Instance()->MidLevelCoins(), 0);
    EXPECT_TRUE(s.p.h.LogContains("takes only the 10 coins there are"));
    ASSERT_TRUE(s.p.h.AdvanceUntil(
        [&] { return std::find(s.p.Marks().begin(), s.p.Marks().end(), "completed") != s.p.Marks().end(); }, 10));
    Reset(s.p);
    // Without the default of -1, a balance that had not been stored at all would pass for a saved
    // 0.
    EXPECT_EQ(s.p.h.PrefInt("CoinsAmount", -1), 0);
}

TEST(EnvironmentShopping, Park2WearsTheSavedPicksAndNoneForABadIndex) {
    struct Case {
        int bag, shoe;
        const char* wornBag;  // null: none
        const char* wornShoe;
    };
    // Index 2 is the star bag and index 0 the boots. In the second case 7 lies beyond the bags, so
    // no bag is worn, yet the sneakers at index 2 must still show: one bad index does not spoil
    // the other.
    for (const Case& c : {Case{2, 0, "Worn Star Bag", "Worn Boots"}, Case{7, 2, nullptr, "Worn Sneakers"}}) {
        SCOPED_TRACE(c.bag);
        EpisodePlay p;
        engine::Prefs::SetInt("SelectedBag", c.bag);
        engine::Prefs::SetInt("SelectedShoe", c.shoe);
        ASSERT_TRUE(p.Start(eEnvironments::Park2));
        p.h.Advance(1);
        auto* manager = engine::SceneManager::FindObjectOfType<ShoppingItemsManager>(true);
        ASSERT_NE(manager, nullptr);
        Node* doll = LevelManager::Instance()->ActiveDollBase();
        ASSERT_NE(doll, nullptr);
        // The manager has to hang under the doll's first child, so that the worn items go along
        // with the doll.
        EXPECT_EQ(manager->GetNode()->Parent(), doll->Child(0));
        // Collects the names of the active items in list order. Comparing the whole list also
        // catches a second item left on beside the right one.
        auto shown = [](const std::vector<engine::Handle<Node>>& items) {
            std::vector<std::string> on;
            for (auto& item : items)
                if (item->ActiveSelf()) on.push_back(item->Name());
            return on;
        };
        auto expect = [](const char* name) {
            return name ? std::vector<std::string>{name} : std::vector<std::string>{};
        };
        EXPECT_EQ(shown(manager->Bags), expect(c.wornBag));
        EXPECT_EQ(shown(manager->Shoes), expect(c.wornShoe));
        // Checks both directions: the message must appear for the bad index and must be absent for
        // the good one. The 7 is part of the text, so it has to change along with the case above.
        EXPECT_EQ(p.h.LogContains("saved bag 7 is not in the list"), c.wornBag == nullptr);
    }
}
