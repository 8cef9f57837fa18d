// The dollhouse played through the harness: which rooms are due by level, the staged opening after the
// entry button, the room editor with its purchases and variations, and the way back to the diary.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "bridge/android/SimulatedJavaSide.h"
#include "engine/core/Node.h"
#include "engine/core/SceneManager.h"
#include "engine/core/runtime/Time.h"
#include "engine/platform/storage/Prefs.h"
#include "engine/render/cameras/VirtualCamera.h"
#include "framework/prefs/PlayerPrefManager.h"
#include "framework/prefs/SaveRecords.h"
#include "levelflow/camera/CameraManager.h"
#include "meta/DiaryController.h"
#include "meta/dollhouse/DollHouseItemPurchaseButton.h"
#include "meta/dollhouse/DollHouseItemTab.h"
#include "meta/dollhouse/DollHouseRoomBase.h"
#include "meta/dollhouse/DollhouseManager.h"
#include "meta/dollhouse/DollhouseUnlockable.h"
#include "meta/dollhouse/Screen_Dollhouse.h"
#include "tests/support/GameHarness.h"

using TulvoSDK::PlayerPrefManager;
using Cam = CameraManager::eCameras;

namespace {

// A save with the given rooms unlocked and every item locked (item counts as configured: 5, 4, 4, 3).
std::string House(std::vector<bool> roomsUnlocked) {
    // The vector needs at least four entries, one for each room number from 0 to 3. Entry 1 is the
    // Bedroom, so {false, true, false, false} gives a house with just the Bedroom open and its
    // four items locked.
    TulvoSDK::RoomsDictionary rooms;
    const int items[] = {5, 4, 4, 3};
    for (int r = 0; r < 4; ++r) {
        TulvoSDK::RoomData data;
        data.RoomItems.resize(static_cast<size_t>(items[r]));
        data.IsRoomUnlocked = roomsUnlocked[static_cast<size_t>(r)];
        rooms[static_cast<eRooms>(r)] = data;
    }
    return rooms.ToJson();
}

// Fixture for the dollhouse tests. Load seeds the preferences and starts the main scene,
// EnterAndSettle goes from the diary to the house view, and OpenRoom goes on from there to the
// room editor. They build on each other, so tests call them in that order. Checks on saved state
// parse the stored text again instead of asking the manager.
class Dollhouse : public ::testing::Test {
protected:
    // A returning player at `level`, no calendar today; the diary unlocks memory level - 1 at once.
    void Load(int level, const std::string& house = "", int coins = 0) {
        // The preferences are written before LoadScene, so the scene starts up with this player's
        // state already in place.
        engine::Prefs::SetInt("HighScoreLevel", level);
        engine::Prefs::SetInt("UnlockedEnvironments", level - 1);
        engine::Prefs::SetInt("LastRewardDate", DiaryController::TodayOfYear());
        engine::Prefs::SetInt("CoinsAmount", coins);
        // An empty house leaves the stored key alone. The test of odd saves depends on this: it
        // writes its own text first and then calls Load(2).
        if (!house.empty()) engine::Prefs::SetString("DollHouseData", house);
        // Subscribed before the scene loads, so that a raise during start-up is recorded too.
        popups = DollhouseManager::OnHasRoomToUnlock.Subscribe([this](bool popup) { raised.push_back(popup); });
        harness.LoadScene("Main");
    }
    DollhouseManager* Manager() const { return DollhouseManager::Instance(); }
    DollHouseRoomBase* Room(eRooms r) const { return Manager()->Room(r); }
    bool Shown(const char* name) const { return harness.Find(name) != nullptr; }
    bool WaitEntry() {
        // Waits for the button together with a first room event. A house with nothing due raises
        // no event, so the wait runs its full 30 seconds and the button alone then decides the
        // result.
        return harness.AdvanceUntil([&] { return Shown("DollHouseButton") && !raised.empty(); }, 30) ||
               Shown("DollHouseButton");
    }
    TulvoSDK::RoomsDictionary Saved() const {
        TulvoSDK::RoomsDictionary rooms;
        bool uneven = false;
        // The flag is required by Parse but not looked at here; the callers care about the room
        // data alone.
        rooms.Parse(harness.PrefString("DollHouseData"), uneven);
        return rooms;
    }
    bool SavedRoom(eRooms r) const { return Saved()[r].IsRoomUnlocked; }
    // The index must lie below the number of items saved for that room, since RoomItems is indexed
    // directly.
    bool SavedItem(eRooms r, int i) const { return Saved()[r].RoomItems[static_cast<size_t>(i)].IsUnlocked; }
    bool Live(Cam camera) const {
        return engine::VirtualCamera::Live() == CameraManager::Instance()->GetCamera(camera);
    }
    // Enters and waits until the opening has run and the rooms take taps.
    void EnterAndSettle() {
        // A failed ASSERT leaves just this helper, not the test that called it, so later failures
        // in the same test may be consequences of the first one reported.
        ASSERT_TRUE(WaitEntry());
        ASSERT_TRUE(harness.Tap("DollHouseButton"));
        // The Bedroom's tap area marks the end of the opening, so the Bedroom has to be unlocked
        // in the save used. The 15 second limit leaves room for the longest opening tested here,
        // three due rooms, whose tap areas come on at about 10.25 seconds.
        ASSERT_TRUE(harness.AdvanceUntil([&] { return Room(eRooms::Bedroom)->IsTapAreaOn(); }, 15));
        harness.Advance(1);  // the camera's blend
    }
    void OpenRoom(eRooms r) {
        ASSERT_TRUE(Room(r)->IsTapAreaOn());
        // Room nodes are found by name, the prefix plus the enum's text: "DollHouseRoom Bedroom"
        // for the Bedroom.
        ASSERT_TRUE(harness.Tap(std::string("DollHouseRoom ") + EnumName(r)));
        ASSERT_TRUE(harness.AdvanceUntil([&] { return Shown("DollHouseDoneButton"); }, 5));
        harness.Advance(1);
    }
    int AdCalls(const std::string& name) const {
        int n = 0;
        // Adds one for each openAd call whose first argument is exactly this name.
        for (auto& call : harness.Android().CallsTo("openAd")) n += call.ArgText(0) == name;
        return n;
    }

    GameHarness harness;
    std::vector<bool> raised;
    // Declared after the vector its callback appends to. Members are destroyed in reverse order,
    // so the subscription goes first and the callback can't reach a destroyed vector.
    engine::Subscription popups;
};

// The cases pin the thresholds from both sides. Bathroom is absent at level 3, asks for the popup
// at 4 and is still due at 5 without it. LivingRoom gets the popup at 10. Kitchen is not due at 5
// and comes without the popup at 10, so its level lies between those two.
TEST_F(Dollhouse, TheRoomCheckListsDueRoomsInRuleOrderWithThePopupOnlyOnTheThresholdLevel) {
    struct Case {
        int level;
        std::vector<bool> unlocked;
        std::vector<eRooms> due;
        std::vector<bool> popups;
    } cases[] = {
        {4, {false, true, false, false}, {eRooms::Bathroom}, {true}},
        {5, {false, true, false, false}, {eRooms::Bathroom}, {false}},
        {10,
         {false, true, false, false},
         {eRooms::Bathroom, eRooms::Kitchen, eRooms::LivingRoom},
         {false, false, true}},
        {10, {true, true, true, true}, {}, {}},
        {3, {false, true, false, false}, {}, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE("level " + std::to_string(c.level));
        harness.Restart();
        // The vector belongs to the fixture and outlives a restart, so events of the previous case
        // would otherwise be compared with this one's list.
        raised.clear();
        Load(c.level, House(c.unlocked));
        // Waits for the button alone, because two of the cases expect no event at all. The extra
        // second after it gives the events time to arrive.
        ASSERT_TRUE(harness.AdvanceUntil([&] { return Shown("DollHouseButton"); }, 30));
        harness.Advance(1);
        EXPECT_EQ(Manager()->RoomsToUnlock(), c.due);
        EXPECT_EQ(raised, c.popups);
        // Looked up with inactive nodes included, since the indicator is switched off when no room
        // is due and still has to be read.
        EXPECT_EQ(harness.FindIncludingInactive("New Room Indicator")->ActiveSelf(), !c.due.empty());
    }
}

TEST_F(Dollhouse, EnteringOpensTheDueRoomsOneByOneThenTheirTapAreasAndTheHand) {
    Load(10, House({false, true, false, false}));
    ASSERT_TRUE(WaitEntry());
    EXPECT_TRUE(harness.FindIncludingInactive("New Room Popup") != nullptr);
    ASSERT_TRUE(harness.Tap("DollHouseButton"));
    double t0 = engine::Time::time;
    EXPECT_TRUE(Shown("Screen_Dollhouse"));
    EXPECT_FALSE(Shown("DollHouseButton"));
    std::vector<double> opened;
    const eRooms order[] = {eRooms::Bathroom, eRooms::Kitchen, eRooms::LivingRoom};
    double tapAreas = -1;
    while (engine::Time::time - t0 < 12) {
        harness.Frames(1);
        // The number of rooms opened so far is also the index of the next one expected, and the
        // size check comes first to keep that index inside the array. A room saved ahead of its
        // turn would be noted late and miss its time below.
        if (opened.size() < 3 && SavedRoom(order[opened.size()])) opened.push_back(engine::Time::time - t0);
        // Keeps the first frame on which the area is on. If that never happens the value stays -1
        // and the timing check fails.
        if (tapAreas < 0 && Room(eRooms::LivingRoom)->IsTapAreaOn()) tapAreas = engine::Time::time - t0;
    }
    ASSERT_EQ(opened.size(), 3u);
    // The first room opens 2 seconds after the tap and each later step takes 2.75: 2 + 2.75 =
    // 4.75, then 7.5, and the tap areas one more step later at 10.25.
    EXPECT_NEAR(opened[0], 2.0, 0.05);
    EXPECT_NEAR(opened[1], 4.75, 0.05);
    EXPECT_NEAR(opened[2], 7.5, 0.05);
    EXPECT_NEAR(tapAreas, 10.25, 0.05);
    for (eRooms r : order) EXPECT_TRUE(Room(r)->IsTapAreaOn());
    EXPECT_TRUE(Live(Cam::DollHouseCamera));
    EXPECT_TRUE(Manager()->IsHandCycling());
    EXPECT_TRUE(Manager()->RoomsToUnlock().empty());
    EXPECT_TRUE(Shown("DollHouseToDiaryButton"));
}

TEST_F(Dollhouse, EditingOpensRoomsThroughTheirAdsAndDoneAndBackReturnTheViews) {
    // With no saved house the Bedroom is already open to the player, which EnterAndSettle relies
    // on. The coins cover the purchase made further down.
    Load(2, "", 1000);
    EnterAndSettle();
    OpenRoom(eRooms::Bedroom);
    EXPECT_TRUE(harness.LogContains("打开房间11"));
    EXPECT_EQ(AdCalls("activity_win"), 1);
    EXPECT_TRUE(Live(Cam::DollHouseRoomCamera));
    EXPECT_FALSE(Shown("DollHouseToDiaryButton"));
    EXPECT_FALSE(Manager()->IsHandCycling());
    EXPECT_FALSE(Room(eRooms::Bedroom)->IsTapAreaOn());
    // Four items: the six-tab spacing, and the tabs past the items hidden.
    auto* screen = engine::SceneManager::FindObjectOfType<Screen_Dollhouse>();
    EXPECT_FLOAT_EQ(screen->_horizontalLayoutGroup->Spacing(), 20.0f);
    // Tab names count from zero, so four items show tabs 0 to 3 and tab 4 is the first hidden one.
    EXPECT_TRUE(Shown("DollHouseItemTab 3"));
    EXPECT_FALSE(Shown("DollHouseItemTab 4"));

    // A chosen variation is saved; a tab tap asks for "activity_fail", a piece tap does not.
    ASSERT_TRUE(harness.Tap("DollHouseItemPurchaseButton"));
    ASSERT_TRUE(SavedItem(eRooms::Bedroom, 0));
    ASSERT_TRUE(harness.Tap("DollhouseItemOption 2"));
    EXPECT_EQ(Saved()[eRooms::Bedroom].RoomItems[0].ItemVariationIndex, 2);
    // Counted just before the tap and compared as a difference, so requests made earlier in the
    // test don't matter.
    int fails = AdCalls("activity_fail");
    ASSERT_TRUE(harness.Tap("DollHouseItemTab 1"));
    EXPECT_EQ(Manager()->ActiveTabIndex(), 1);
    EXPECT_EQ(AdCalls("activity_fail"), fails + 1);
    ASSERT_TRUE(harness.Tap("Bedroom Item 2"));
    harness.Advance(0.2);
    EXPECT_EQ(Manager()->ActiveTabIndex(), 2);
    EXPECT_EQ(AdCalls("activity_fail"), fails + 1);

    // Done: one tap; the house view, then the back button, the tap areas and the hand return.
    ASSERT_TRUE(harness.Tap("DollHouseDoneButton"));
    // The second tap must find no button that accepts it, so leaving the room can't be started
    // twice.
    EXPECT_FALSE(harness.Tap("DollHouseDoneButton"));
    ASSERT_TRUE(harness.AdvanceUntil([&] { return Live(Cam::DollHouseCamera); }, 3));
    // Tab 2 was active when the room was left; going back to the house view resets the choice to
    // the first tab.
    EXPECT_EQ(Manager()->ActiveTabIndex(), 0);
    ASSERT_TRUE(harness.AdvanceUntil([&] { return Shown("DollHouseToDiaryButton"); }, 3));
    ASSERT_TRUE(harness.AdvanceUntil([&] { return Room(eRooms::Bedroom)->IsTapAreaOn(); }, 5));
    EXPECT_TRUE(Manager()->IsHandCycling());

    // A second opening goes through the developer's hook, also after back and re-entry.
    harness.Advance(1);
    OpenRoom(eRooms::Bedroom);
    // The first opening logged 11 and asked for "activity_win". This one logs 00 instead, and the
    // ad count stays at 1.
    EXPECT_EQ(harness.LogCount("打开房间00"), 1);
    EXPECT_EQ(AdCalls("activity_win"), 1);
    ASSERT_TRUE(harness.Tap("DollHouseDoneButton"));
    ASSERT_TRUE(harness.AdvanceUntil([&] { return Shown("DollHouseToDiaryButton"); }, 5));
    ASSERT_TRUE(harness.Tap("DollHouseToDiaryButton"));
    harness.Advance(2);
    EXPECT_TRUE(Live(Cam::PlayerCamera));
    EXPECT_FALSE(Shown("Screen_Dollhouse"));
    EXPECT_FALSE(Room(eRooms::Bedroom)->IsTapAreaOn());
    ASSERT_TRUE(harness.AdvanceUntil([&] { return Shown("DollHouseButton"); }, 3));
    EnterAndSettle();
    OpenRoom(eRooms::Bedroom);
    // The count goes from 1 to 2, so leaving for the diary and coming back doesn't make the room
    // count as newly opened again.
    EXPECT_EQ(harness.LogCount("打开房间00"), 2);
}

// The first Bedroom item costs 100. A balance equal to the price is enough and ends at 0, while 99
// buys nothing and stays 99.
TEST_F(Dollhouse, PurchasesChargeAndUnlockOnceForTheItemChosenAtTheTap) {
    struct Case {
        const char* name;
        int coins;
        bool bought;
    } cases[] = {{"exactly the price", 100, true}, {"one coin short", 99, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        harness.Restart();
        Load(2, House({false, true, false, false}), c.coins);
        EnterAndSettle();
        OpenRoom(eRooms::Bedroom);
        // Read after the room is open, so that anything saved on the way in is not mistaken for an
        // effect of the refused purchase.
        std::string before = harness.PrefString("DollHouseData");
        ASSERT_TRUE(harness.Tap("DollHouseItemPurchaseButton"));
        harness.Frames(2);
        // The result of this tap is ignored, as the button may or may not still be there; the
        // checks below settle what matters.
        harness.Tap("DollHouseItemPurchaseButton");  // a double tap never charges twice
        harness.Advance(0.5);
        EXPECT_EQ(harness.PrefInt("CoinsAmount"), c.bought ? 0 : 99);
        EXPECT_EQ(SavedItem(eRooms::Bedroom, 0), c.bought);
        EXPECT_EQ(Shown("No Money"), !c.bought);
        EXPECT_EQ(Shown("Tab Purchase Screen"), !c.bought);
        auto* piece = Room(eRooms::Bedroom)->_dollhouseUnlockables[0].Get();
        EXPECT_EQ(piece->IsLockedShown(), !c.bought);
        auto* tab = harness.FindIncludingInactive("DollHouseItemTab 0")->GetComponent<DollHouseItemTab>();
        EXPECT_EQ(tab->IsPurchased(), c.bought);
        // Colours by (selected ? 0 : 2) + (purchased ? 0 : 1): selected and bought is pink, selected and
        // locked light grey, an unselected locked tab darker grey.
        engine::Color outer = tab->_outerBackground->GetColor();
        // By the formula above, the selected tab has index 0 when bought (green 0.8) and 1 when
        // locked (green 0.9). The unselected locked tab has 2 + 1 = 3, green 0.7. Green alone
        // tells the three apart.
        EXPECT_FLOAT_EQ(outer.g, c.bought ? 0.8f : 0.9f);
        auto* other = harness.FindIncludingInactive("DollHouseItemTab 1")->GetComponent<DollHouseItemTab>();
        EXPECT_FLOAT_EQ(other->_outerBackground->GetColor().g, 0.7f);
        if (!c.bought) {
            EXPECT_EQ(harness.PrefString("DollHouseData"), before);
        }
    }
}

TEST_F(Dollhouse, AVideoItemUnlocksOnItsAnswerEvenAfterATabChangeAndNotOnAFailedOne) {
    Load(2, "", 0);
    EnterAndSettle();
    OpenRoom(eRooms::Bedroom);
    int purchases = 0;
    auto sub = DollHouseItemPurchaseButton::OnItemPurchased.Subscribe([&](eRooms, int) { ++purchases; });

    // Set before the purchase tap, because the item's video is requested under this name and has
    // to fail when it is answered.
    harness.Android().FailAd("skin");
    ASSERT_TRUE(harness.Tap("DollHouseItemTab 3"));  // Bedroom item 3 is a video item
    harness.Advance(0.5);
    ASSERT_TRUE(harness.Tap("DollHouseItemPurchaseButton"));
    harness.Advance(3);
    EXPECT_FALSE(SavedItem(eRooms::Bedroom, 3));
    EXPECT_EQ(purchases, 0);

    harness.Restart();
    Load(2, House({false, true, false, false}), 0);
    EnterAndSettle();
    OpenRoom(eRooms::Bedroom);
    purchases = 0;
    sub = DollHouseItemPurchaseButton::OnItemPurchased.Subscribe([&](eRooms, int) { ++purchases; });
    ASSERT_TRUE(harness.Tap("DollHouseItemTab 3"));
    harness.Advance(0.5);
    ASSERT_TRUE(harness.Tap("DollHouseItemPurchaseButton"));
    harness.Tap("DollHouseItemPurchaseButton");
    // Calls the tab's handler directly instead of tapping, so the active item is already 1 when
    // the video for item 3 is answered. The unlock must still go to item 3.
    DollHouseItemTab::OnSelfButton(1, true);  // the player moves on while the video plays
    harness.Advance(5);
    EXPECT_TRUE(SavedItem(eRooms::Bedroom, 3));
    EXPECT_FALSE(SavedItem(eRooms::Bedroom, 1));
    // One event for two taps on the button: the second tap, made while the video was pending, adds
    // no purchase.
    EXPECT_EQ(purchases, 1);
    EXPECT_EQ(harness.PrefInt("CoinsAmount"), 0);
    EXPECT_TRUE(Shown("Tab Purchase Screen"));  // item 1, still locked, keeps its panel
    EXPECT_TRUE(harness.FindIncludingInactive("DollHouseItemTab 3")->GetComponent<DollHouseItemTab>()->IsPurchased());
}

TEST_F(Dollhouse, EverySavedHouseBootsToADollhouseThatOpens) {
    const std::pair<const char*, std::string> saves[] = {
        {"empty", ""},
        {"not JSON", "{{nope"},
        {"a room missing",
         R"({"keyData":[1],"valueData":[{"RoomItems":[],"IsRoomUnlocked":true,"IsRoomCheered":false}]})"},
        {"variation 7",
         R"({"keyData":[1],"valueData":[{"RoomItems":[{"IsUnlocked":true,"ItemVariationIndex":7}],"IsRoomUnlocked":true,"IsRoomCheered":false}]})"},
        {"no room unlocked", House({false, false, false, false})},
    };
    for (const auto& [name, text] : saves) {
        SCOPED_TRACE(name);
        harness.Restart();
        // Written after the restart and before Load, which leaves the key untouched when it gets
        // no house.
        engine::Prefs::SetString("DollHouseData", text);
        Load(2);
        ASSERT_TRUE(WaitEntry());
        ASSERT_TRUE(harness.Tap("DollHouseButton"));
        // A fixed wait instead of EnterAndSettle, which would fail on the last save, where the
        // Bedroom's tap area never comes on.
        harness.Advance(4);
        EXPECT_TRUE(Shown("Screen_Dollhouse"));
        bool anyOpen = Room(eRooms::Bedroom)->IsTapAreaOn();
        EXPECT_EQ(anyOpen, std::string(name) != "no room unlocked");
        // The pointing hand has to agree with the tap area: with no open room to point at, it must
        // not cycle.
        EXPECT_EQ(Manager()->IsHandCycling(), anyOpen);
        if (anyOpen) OpenRoom(eRooms::Bedroom);
        if (std::string(name) == "not JSON") {
            // The unreadable text is kept under a second key, while the dollhouse itself still
            // starts with an open Bedroom.
            EXPECT_EQ(harness.PrefString("DollHouseData.corrupt"), "{{nope");
        }
        if (std::string(name) == "variation 7") {
            // An out-of-range variation is reported in the log and doesn't stop the room from
            // opening.
            EXPECT_TRUE(harness.LogContains("saved variation 7"));
        }
    }
}

}  // namespace
