#pragma once
// The save manager of the game: the base's keys plus the daily reward and mini-game keys, the JSON
// records of clothes and the dollhouse, and the two-step commit of cloth unlock states.
// A corrupt saved record is copied to "<key>.corrupt" with a log line before anything overwrites it.
// Whenever "ClothStates" is written before the game reset, "CoinsAmount" is written with it from the
// in-level count, so a piece bought with coins is never stored while its coins are not yet taken.
#include <memory>
#include <string>
#include <vector>

#include "framework/prefs/PlayerPrefManagerBase.h"
#include "framework/prefs/SaveRecords.h"

namespace TulvoSDK {

class PlayerPrefManager final : public PlayerPrefManagerBase {
public:
    static inline engine::Event<> OnLastRewardDateChanged;  // after every write of "LastRewardDate"

    // Saved keys
    static int LastRewardDate() { return GetInt("LastRewardDate", 0); }
    static void SetLastRewardDate(int v);
    static int LastRewardIndex() { return GetInt("LastRewardIndex", -1); }
    static void SetLastRewardIndex(int v) { SetInt("LastRewardIndex", v); }
    static int DinoHighScore() { return GetInt("DinoHighScore", 26); }
    static void SetDinoHighScore(int v) { SetInt("DinoHighScore", v); }
    static int AAHighScore() { return GetInt("AAHighScore", 11); }
    static void SetAAHighScore(int v) { SetInt("AAHighScore", v); }
    static int SelectedSurfboard() { return GetInt("SelectedSurfboard", 0); }
    static void SetSelectedSurfboard(int v) { SetInt("SelectedSurfboard", v); }
    static int SelectedBag() { return GetInt("SelectedBag", 0); }
    static void SetSelectedBag(int v) { SetInt("SelectedBag", v); }
    static int SelectedShoe() { return GetInt("SelectedShoe", 0); }
    static void SetSelectedShoe(int v) { SetInt("SelectedShoe", v); }
    static std::string ClothStates() { return GetString("ClothStates"); }
    static std::string BoyClothes() { return GetString("BoyClothes"); }
    static std::string RobertClothes() { return GetString("RobertClothes"); }
    static std::string DollBeachClothes() { return GetString("DollBeachClothes"); }
    static std::string DollHouseData() { return GetString("DollHouseData"); }

    // Records
    BoyClothListClass BoyClothesList;
    BoyClothListClass RobertClothesList;
    DollWornClothesClass DollBeachClothList;
    std::shared_ptr<ClothUnlockDataList> ClothDataList = std::make_shared<ClothUnlockDataList>();
    std::shared_ptr<ClothUnlockDataList> ClothDataListMidLevel = ClothDataList;  // the same list between commits
    RoomsDictionary RoomsDict;  // the dollhouse state; before the first load, the first-run default

    // Clothes
    bool GetClothType(const std::string& clothname);  // unlocked; a new name is added locked and saved
    void SaveClothData(const std::string& clothname, bool state, bool isReward);
    void SaveUnlockedClothes();
    void SetList(std::vector<int> clothList, bool isRobert, bool isDefaultHair);
    void SetDollClothes(std::vector<std::string> clothList);

    // Dollhouse (a room or item outside the configured dollhouse is logged and ignored)
    void SetDefaultRooms(RoomsDictionary defaults) { defaultRooms = std::move(defaults); }
    static RoomsDictionary DefaultRoomsFromConfig();  // one item per configured furniture item
    void LoadDollHouseData();
    void UnlockRoomItem(eRooms roomType, int itemIndex);
    void UpdateItemType(eRooms roomType, int itemIndex, int itemVariationIndex);
    void UpdateRoomData(eRooms roomtype);
    void SaveDollHouseData();

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnLevelStarted() override;
    void OnGameReset() override;

private:
    void WriteClothStates();  // with the coins of this level
    ItemData* FindItem(eRooms room, int itemIndex, const char* operation);
    static void KeepCorrupt(const std::string& key, const std::string& text);

    RoomsDictionary defaultRooms;
};

}  // namespace TulvoSDK
