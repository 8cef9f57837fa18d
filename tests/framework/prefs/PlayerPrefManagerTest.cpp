/*
 * Checks the player's saved values from both ends: through the manager's accessors and through the
 * raw ints and JSON strings that Prefs holds under literal keys. Tests that start from an existing
 * save seed Prefs first and call BuildManagers afterwards, because the manager reads its records
 * while it is being built. Coins and cloth states change in memory first and reach Prefs at a
 * commit, which is either the game manager's reset or a call that saves at once. Damaged records
 * are seeded the same way, and the tests then look at what was kept, dropped or filled in.
 */
#include "framework/managers/GameManager.h"
#include "framework/prefs/PlayerPrefManager.h"
#include "tests/framework/FrameworkTestScene.h"

using namespace engine;
using namespace TulvoSDK;

namespace {

using PlayerPrefManagerTest = FrameworkTest;

// Each row ties a literal key to its getter and setter. A renamed key fails here even if the
// getter and setter still agree with each other, and such a rename would lose the values players
// have already saved.
TEST_F(PlayerPrefManagerTest, EveryKeyReadsItsDefaultAndRoundTrips) {
    struct IntKey {
        const char* key;
        std::function<int()> get;
        std::function<void(int)> set;
        // What the getter must return while nothing is stored under the key, so the default has to
        // be checked before the setter runs.
        int defaultValue;
    };
    using P = PlayerPrefManager;
    std::vector<IntKey> ints = {
        {"CoinsAmount", P::CoinsAmount, P::SetCoinsAmount, 0},
        {"SelectedDoll", P::SelectedDoll, P::SetSelectedDoll, 0},
        {"SelectedDog", P::SelectedDog, P::SetSelectedDog, 0},
        {"SelectedBoy", P::SelectedBoy, P::SetSelectedBoy, 0},
        {"SelectedGirl", P::SelectedGirl, P::SetSelectedGirl, 0},
        {"IsSideButtonsUnlocked", P::IsSideButtonsUnlocked, P::SetIsSideButtonsUnlocked, 0},
        {"UnlockedEnvironments", P::UnlockedEnvironments, P::SetUnlockedEnvironments, 0},
        {"IsPageTurned", P::IsPageTurned, P::SetIsPageTurned, 0},
        {"IsFirstPagesUnlocked", P::IsFirstPagesUnlocked, P::SetIsFirstPagesUnlocked, 0},
        {"IsSecondsPagesUnlocked", P::IsSecondsPagesUnlocked, P::SetIsSecondsPagesUnlocked, 0},
        {"HighScoreLevel", P::HighScoreLevel, P::SetHighScoreLevel, 1},
        {"LastRewardDate", P::LastRewardDate, P::SetLastRewardDate, 0},
        {"LastRewardIndex", P::LastRewardIndex, P::SetLastRewardIndex, -1},
        {"DinoHighScore", P::DinoHighScore, P::SetDinoHighScore, 26},
        {"AAHighScore", P::AAHighScore, P::SetAAHighScore, 11},
        {"SelectedSurfboard", P::SelectedSurfboard, P::SetSelectedSurfboard, 0},
        {"SelectedBag", P::SelectedBag, P::SetSelectedBag, 0},
        {"SelectedShoe", P::SelectedShoe, P::SetSelectedShoe, 0},
    };
    for (const auto& k : ints) {
        EXPECT_EQ(k.get(), k.defaultValue) << k.key;
        // Adding 7 gives a value that differs from the default in each row: LastRewardIndex goes
        // from -1 to 6, DinoHighScore from 26 to 33.
        k.set(k.defaultValue + 7);
        // The fallback of -1000 matches no expected value, so a setter that wrote to another key
        // cannot pass by accident.
        EXPECT_EQ(Prefs::GetInt(k.key, -1000), k.defaultValue + 7) << k.key;
        EXPECT_EQ(k.get(), k.defaultValue + 7) << k.key;
    }
    // The loop stored 7 through SetSelectedBoy and nothing through a Robert setter, so equal
    // values show that both names read the same storage.
    EXPECT_EQ(P::SelectedRobert(), P::SelectedBoy());  // one key

    struct BoolKey {
        const char* key;
        std::function<bool()> get;
        std::function<void(bool)> set;
        bool defaultValue;
    };
    std::vector<BoolKey> bools = {
        {"IsSFXMuted", P::IsSFXMuted, P::SetIsSFXMuted, false},
        {"IsMusicMuted", P::IsMusicMuted, P::SetIsMusicMuted, false},
        {"IsHapticEnabled", P::IsHapticEnabled, P::SetIsHapticEnabled, true},
        {"IsReplayUnlock", P::IsReplayUnlock, P::SetIsReplayUnlock, false},
    };
    for (const auto& k : bools) {
        EXPECT_EQ(k.get(), k.defaultValue) << k.key;
        k.set(!k.defaultValue);
        // The stored value is the opposite of the default: IsHapticEnabled starts true, is set to
        // false and must be held as 0. The fallback -1 is neither 0 nor 1, so a missing key fails.
        EXPECT_EQ(Prefs::GetInt(k.key, -1), k.defaultValue ? 0 : 1) << k.key;  // stored as 0 and 1
        EXPECT_EQ(k.get(), !k.defaultValue) << k.key;
        // For IsHapticEnabled this also shows that a stored value other than 1 does not fall back
        // to the default of true.
        Prefs::SetInt(k.key, 2);  // only 1 reads as true
        EXPECT_FALSE(k.get()) << k.key;
    }
}

TEST_F(PlayerPrefManagerTest, TheLevelNumberRaisesTheHighScoreOnlyUpwards) {
    auto m = BuildManagers();
    auto* prefs = m.playerPrefManager;
    prefs->SetCurrentLevel(3);
    EXPECT_EQ(PlayerPrefManager::HighScoreLevel(), 3);
    // Going back to level 2 must change the current level and leave the record at 3.
    prefs->SetCurrentLevel(2);
    EXPECT_EQ(PlayerPrefManager::HighScoreLevel(), 3);
    EXPECT_TRUE(Log::Contains("m_CurrentLevel=>2"));
    // One line for the raise to 3 and none for the step back to 2.
    EXPECT_EQ(Log::Count("HighScoreLevel=>"), 1);
}

TEST_F(PlayerPrefManagerTest, CoinsAreCountedInTheLevelAndCommittedAtTheReset) {
    Prefs::SetInt("CoinsAmount", 250);
    std::vector<int> changes;
    // Subscribed before the managers are built, so that the 250 announced during loading is caught
    // too.
    auto sub = PlayerPrefManagerBase::OnCoinsAmountChanged.Subscribe([&](int v) { changes.push_back(v); });
    auto m = BuildManagers();
    auto* prefs = m.playerPrefManager;
    EXPECT_EQ(prefs->MidLevelCoins(), 250);  // loaded when enabled

    m.gameManager->StartGame();
    prefs->SetMidLevelCoins(prefs->MidLevelCoins() + 10);   // earned
    prefs->SetMidLevelCoins(prefs->MidLevelCoins() - 100);  // spent
    EXPECT_EQ(PlayerPrefManager::CoinsAmount(), 250);       // not yet saved
    m.gameManager->ResetGame();
    EXPECT_EQ(PlayerPrefManager::CoinsAmount(), 160);
    // Both 250s come before a coin is earned. Then 250 + 10 gives 260 and 260 - 100 gives 160. The
    // single 160 at the end means that the spend and the reset together announce the final amount
    // once.
    EXPECT_EQ(changes, (std::vector<int>{250, 250, 260, 160}));

    changes.clear();
    // Takes a difference, not a new total: 160 - 100 leaves 60. It is saved without a reset and
    // announced once.
    prefs->ForceUpdateCoins(-100);
    EXPECT_EQ(PlayerPrefManager::CoinsAmount(), 60);
    EXPECT_EQ(changes, (std::vector<int>{60}));
}

TEST_F(PlayerPrefManagerTest, ClothStatesFollowTheTwoStepCommitWithTheirCoins) {
    Prefs::SetInt("CoinsAmount", 300);
    auto m = BuildManagers();
    auto* prefs = m.playerPrefManager;
    m.gameManager->StartGame();

    // Asking is also a write: an unknown name is added to the list and stored, so the order of
    // first queries decides the order of the entries.
    EXPECT_FALSE(prefs->GetClothType("Top_3"));  // a new name is saved locked at once
    EXPECT_EQ(Prefs::GetString("ClothStates", ""), R"({"ClothDatas":[{"Name":"Top_3","State":false}]})");

    prefs->SetMidLevelCoins(prefs->MidLevelCoins() - 100);  // bought with coins: memory only
    // The last argument chooses whether to save now. With false, the new state is visible through
    // GetClothType while the stored text still says locked, so an unsaved purchase and its unsaved
    // price stay together.
    prefs->SaveClothData("Top_3", true, false);
    EXPECT_TRUE(prefs->GetClothType("Top_3"));
    EXPECT_EQ(Prefs::GetString("ClothStates", ""), R"({"ClothDatas":[{"Name":"Top_3","State":false}]})");

    // Top_3 was still waiting in memory, so this save must carry its true state as well as the new
    // Bag_3 entry.
    prefs->SaveClothData("Bag_3", true, true);  // a reward saves the whole list, and the coins with it
    EXPECT_EQ(Prefs::GetString("ClothStates", ""),
              R"({"ClothDatas":[{"Name":"Top_3","State":true},{"Name":"Bag_3","State":true}]})");
    // 300 - 100: the price of Top_3 is stored in the same step as its state. Saving one without
    // the other would give a free item or a lost payment.
    EXPECT_EQ(PlayerPrefManager::CoinsAmount(), 200);

    prefs->SaveClothData("Shoe_3", true, false);
    m.gameManager->ResetGame();
    // The reset commits the waiting entry. A search is enough here, as the list also holds the
    // earlier items.
    EXPECT_NE(Prefs::GetString("ClothStates", "").find(R"({"Name":"Shoe_3","State":true})"), std::string::npos);
}

TEST_F(PlayerPrefManagerTest, RecordsAreWrittenInTheirExactShapes) {
    auto m = BuildManagers();
    auto* prefs = m.playerPrefManager;
    // The second argument picks the record, false for BoyClothes and true for RobertClothes. The
    // third is stored as BoyHasDefaultHair in both.
    prefs->SetList({2, 0, 5}, false, true);
    prefs->SetList({1}, true, false);
    prefs->SetDollClothes({"Top_1", "Shoe_0"});
    EXPECT_EQ(Prefs::GetString("BoyClothes", ""), R"({"BoyHasDefaultHair":true,"ClothIDs":[2,0,5]})");
    EXPECT_EQ(Prefs::GetString("RobertClothes", ""), R"({"BoyHasDefaultHair":false,"ClothIDs":[1]})");
    EXPECT_EQ(Prefs::GetString("DollBeachClothes", ""), R"({"ClothIDs":["Top_1","Shoe_0"]})");

    // First run: written from the default (one item per configured furniture item) before it is parsed.
    std::string house = Prefs::GetString("DollHouseData", "");
    // Finding the text at position 0 is a starts-with check. The tail is left open because its
    // length depends on the configured furniture.
    EXPECT_EQ(house.rfind(
                  R"({"keyData":[0,1,2,3],"valueData":[{"RoomItems":[{"IsUnlocked":false,"ItemVariationIndex":0},)", 0),
              0u)
        << house;
    prefs->UnlockRoomItem(eRooms::Kitchen, 1);
    prefs->UpdateItemType(eRooms::Kitchen, 1, 2);
    prefs->UpdateRoomData(eRooms::Kitchen);
    prefs->UnlockRoomItem(eRooms::Kitchen, 99);  // outside the dollhouse: logged, nothing changes
    EXPECT_TRUE(Log::Contains("no item 99 in room Kitchen"));
    const auto& kitchen = prefs->RoomsDict.at(eRooms::Kitchen);
    EXPECT_TRUE(kitchen.IsRoomUnlocked);
    EXPECT_TRUE(kitchen.RoomItems[1].IsUnlocked);
    EXPECT_EQ(kitchen.RoomItems[1].ItemVariationIndex, 2);
    // The checks above read memory; this one proves that the unlocked state and variation 2 also
    // reached the stored text.
    EXPECT_NE(Prefs::GetString("DollHouseData", "").find(R"({"IsUnlocked":true,"ItemVariationIndex":2})"),
              std::string::npos);
}

TEST_F(PlayerPrefManagerTest, ABadSaveIsReadSafelyAndACorruptOneIsKeptAside) {
    // All the damaged records must be in place before BuildManagers, which is when they are read.
    Prefs::SetString("ClothStates", "{not json");
    Prefs::SetString("BoyClothes", R"({"ClothIDs":[1,"x",3]})");
    Prefs::SetString("DollBeachClothes", R"({"ClothIDs":["Top_1",7,"Shoe_0"]})");
    // Two keys but one room record, and that room holds fewer items than the dollhouse has.
    Prefs::SetString(
        "DollHouseData",
        R"({"keyData":[0,2],"valueData":[{"RoomItems":[{"IsUnlocked":true,"ItemVariationIndex":1}],"IsRoomUnlocked":true,"IsRoomCheered":false}]})");
    auto m = BuildManagers();
    auto* prefs = m.playerPrefManager;

    // The unreadable text is copied to the key with ".corrupt" added, so it can still be recovered
    // after the game goes on with an empty list.
    EXPECT_EQ(Prefs::GetString("ClothStates.corrupt", ""), "{not json");
    EXPECT_TRUE(prefs->ClothDataList->ClothDatas.empty());
    // Elements of the wrong type are dropped one by one: [1,"x",3] becomes 1 and 3, and the list
    // is not treated as corrupt.
    EXPECT_EQ(prefs->BoyClothesList.ClothIDs, (std::vector<int>{1, 3}));
    EXPECT_EQ(prefs->DollBeachClothList.ClothIDs, (std::vector<std::string>{"Top_1", "Shoe_0"}));

    ASSERT_EQ(prefs->RoomsDict.size(), 4u);  // missing rooms from the default
    const auto& living = prefs->RoomsDict.at(eRooms::LivingRoom);
    EXPECT_TRUE(living.IsRoomUnlocked);
    EXPECT_TRUE(living.RoomItems[0].IsUnlocked);  // what was saved is kept
    EXPECT_EQ(living.RoomItems.size(), 5u);       // padded up to the configured items
    EXPECT_EQ(Log::Count("did not match the dollhouse"), 1);
    // Index 4 is the last of the five items, well past the single one that was saved.
    prefs->UnlockRoomItem(eRooms::LivingRoom, 4);  // a padded item is usable
    EXPECT_TRUE(prefs->RoomsDict.at(eRooms::LivingRoom).RoomItems[4].IsUnlocked);

    // Valid JSON but an array instead of an object, so it counts as corrupt and the four rooms are
    // still there after loading.
    Prefs::SetString("DollHouseData", "[]");
    prefs->LoadDollHouseData();
    EXPECT_EQ(Prefs::GetString("DollHouseData.corrupt", ""), "[]");
    EXPECT_EQ(prefs->RoomsDict.size(), 4u);
}

TEST_F(PlayerPrefManagerTest, ACorruptBeachOutfitIsKeptAsideAndReadAsNone) {
    // The array is never closed, so the text cannot be parsed at all, unlike a list with a few
    // wrong elements.
    Prefs::SetString("DollBeachClothes", "[\"Top_1\"");
    auto m = BuildManagers();
    EXPECT_EQ(Prefs::GetString("DollBeachClothes.corrupt", ""), "[\"Top_1\"");
    EXPECT_TRUE(m.playerPrefManager->DollBeachClothList.ClothIDs.empty());
}

}  // namespace
