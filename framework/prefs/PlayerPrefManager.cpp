/*
 * Turns the saved JSON strings into records when the manager is enabled, then answers from memory
 * and rewrites a whole record under its key. Cloth unlocks differ: a reward is stored at once,
 * while other changes wait in the list until the next write of the cloth states, such as the one
 * at game reset. The methods that set the two cloth pointers leave both on one list, so a waiting
 * change is already visible to lookups. On a game reset the base stores the coins first and the
 * cloth states follow.
 */
#include "framework/prefs/PlayerPrefManager.h"

#include "engine/core/common/Log.h"
#include "framework/config/GameConfig.h"

namespace TulvoSDK {

void PlayerPrefManager::SetLastRewardDate(int v) {
    SetInt("LastRewardDate", v);
    OnLastRewardDateChanged.Raise();
}

void PlayerPrefManager::KeepCorrupt(const std::string& key, const std::string& text) {
    const std::string backup = key + ".corrupt";
    SetString(backup, text);
    engine::Log::Error("PlayerPrefManager: the saved \"" + key + "\" is not readable; kept as \"" + backup +
                       "\" and started from the default");
}

void PlayerPrefManager::OnEnable() {
    PlayerPrefManagerBase::OnEnable();
    auto clothes = std::make_shared<ClothUnlockDataList>();
    // Empty text means nothing was saved yet, so the new list stays empty without a backup; only
    // text that fails to parse is kept aside.
    if (auto text = ClothStates(); !text.empty() && !clothes->Parse(text)) {
        KeepCorrupt("ClothStates", text);
        clothes = std::make_shared<ClothUnlockDataList>();
    }
    ClothDataList = clothes;
    BoyClothesList = {};
    if (auto text = BoyClothes(); !text.empty() && !BoyClothesList.Parse(text)) {
        KeepCorrupt("BoyClothes", text);
        BoyClothesList = {};
    }
    RobertClothesList = {};
    if (auto text = RobertClothes(); !text.empty() && !RobertClothesList.Parse(text)) {
        KeepCorrupt("RobertClothes", text);
        RobertClothesList = {};
    }
    DollBeachClothList = {};
    if (auto text = DollBeachClothes(); !text.empty() && !DollBeachClothList.Parse(text)) {
        KeepCorrupt("DollBeachClothes", text);
        DollBeachClothList = {};
    }
    // The base OnEnable already ran OnLevelStarted, which pointed the mid-level list at the list
    // from before this load. Without pointing it again, later non-reward changes would go to that
    // old list.
    ClothDataListMidLevel = ClothDataList;
    LoadDollHouseData();
}

void PlayerPrefManager::OnDisable() { PlayerPrefManagerBase::OnDisable(); }

void PlayerPrefManager::OnLevelStarted() {
    PlayerPrefManagerBase::OnLevelStarted();
    ClothDataListMidLevel = ClothDataList;
}

void PlayerPrefManager::OnGameReset() {
    PlayerPrefManagerBase::OnGameReset();
    ClothDataList = ClothDataListMidLevel;
    SetString("ClothStates", ClothDataList->ToJson());
}

// Stores the unlocks and the in-level coins as a pair. With 500 coins saved and 300 left in the
// level after a purchase, the saved total becomes 300 along with the new piece.
void PlayerPrefManager::WriteClothStates() {
    SetString("ClothStates", ClothDataList->ToJson());
    SetCoinsAmount(MidLevelCoins());
}

bool PlayerPrefManager::GetClothType(const std::string& clothname) {
    for (const auto& c : ClothDataList->ClothDatas)
        if (c.Name == clothname) return c.State;
    // An unknown name also causes a write, so this query can store waiting unlocks and the
    // in-level coins too.
    ClothDataList->ClothDatas.push_back({clothname, false});
    WriteClothStates();
    ClothDataListMidLevel = ClothDataList;
    return false;
}

void PlayerPrefManager::SaveClothData(const std::string& clothname, bool state, bool isReward) {
    auto& list = isReward ? *ClothDataList : *ClothDataListMidLevel;
    bool found = false;
    for (auto& c : list.ClothDatas) {
        if (c.Name == clothname) {
            c.State = state;
            found = true;
            break;
        }
    }
    if (!found) list.ClothDatas.push_back({clothname, state});
    if (isReward) WriteClothStates();
}

void PlayerPrefManager::SaveUnlockedClothes() { WriteClothStates(); }

void PlayerPrefManager::SetList(std::vector<int> clothList, bool isRobert, bool isDefaultHair) {
    auto& record = isRobert ? RobertClothesList : BoyClothesList;
    record.ClothIDs = std::move(clothList);
    record.BoyHasDefaultHair = isDefaultHair;
    SetString(isRobert ? "RobertClothes" : "BoyClothes", record.ToJson());
}

void PlayerPrefManager::SetDollClothes(std::vector<std::string> clothList) {
    DollBeachClothList.ClothIDs = std::move(clothList);
    SetString("DollBeachClothes", DollBeachClothList.ToJson());
}

RoomsDictionary PlayerPrefManager::DefaultRoomsFromConfig() {
    RoomsDictionary rooms;
    if (auto* config = GameConfig::Instance()) {
        for (const auto& [room, data] : config->DollHouse.RoomsDict) {
            RoomData saved;
            // Items start locked with variation 0; three configured items give three such entries.
            // Without a config the result is empty.
            saved.RoomItems.resize(data.RoomItems.size());
            saved.IsRoomUnlocked = room == eRooms::Bedroom;  // the room that has no unlock rule
            rooms[room] = std::move(saved);
        }
    }
    return rooms;
}

void PlayerPrefManager::LoadDollHouseData() {
    // Defaults given through SetDefaultRooms win over the config, and must be set before this runs
    // to count.
    RoomsDictionary defaults = defaultRooms.empty() ? DefaultRoomsFromConfig() : defaultRooms;
    std::string text = DollHouseData();
    // A first run stores the defaults and then parses that same text, so both paths share the code
    // below.
    if (text.empty()) {
        text = defaults.ToJson();
        SetString("DollHouseData", text);
    }
    RoomsDictionary loaded;
    bool uneven = false;
    if (!loaded.Parse(text, uneven)) {
        KeepCorrupt("DollHouseData", text);
        RoomsDict = defaults;
        SetString("DollHouseData", RoomsDict.ToJson());
        return;
    }
    bool padded = loaded.PadFrom(defaults);
    if (uneven || padded)
        engine::Log::Warning(
            "PlayerPrefManager: the saved \"DollHouseData\" did not match the dollhouse; "
            "read what pairs up and filled the rest from the default");
    // Padding is not written here; it reaches the store with the next SaveDollHouseData.
    RoomsDict = std::move(loaded);
}

// The pointer leads into the room's item vector, so use it before RoomsDict is reloaded or the
// vector is resized. With three items, indexes 0 to 2 are accepted, and -1 or 3 is logged and
// gives null.
ItemData* PlayerPrefManager::FindItem(eRooms room, int itemIndex, const char* operation) {
    auto it = RoomsDict.find(room);
    if (it == RoomsDict.end() || itemIndex < 0 || itemIndex >= static_cast<int>(it->second.RoomItems.size())) {
        engine::Log::Error(std::string("PlayerPrefManager.") + operation + ": no item " + std::to_string(itemIndex) +
                           " in room " + EnumName(room));
        return nullptr;
    }
    return &it->second.RoomItems[itemIndex];
}

void PlayerPrefManager::UnlockRoomItem(eRooms roomType, int itemIndex) {
    if (auto* item = FindItem(roomType, itemIndex, "UnlockRoomItem")) {
        item->IsUnlocked = true;
        SaveDollHouseData();
    }
}

void PlayerPrefManager::UpdateItemType(eRooms roomType, int itemIndex, int itemVariationIndex) {
    if (auto* item = FindItem(roomType, itemIndex, "UpdateItemType")) {
        item->ItemVariationIndex = itemVariationIndex;
        SaveDollHouseData();
    }
}

void PlayerPrefManager::UpdateRoomData(eRooms roomtype) {
    auto it = RoomsDict.find(roomtype);
    if (it == RoomsDict.end()) {
        engine::Log::Error("PlayerPrefManager.UpdateRoomData: no room " + EnumName(roomtype));
        return;
    }
    it->second.IsRoomUnlocked = true;
    SaveDollHouseData();
}

void PlayerPrefManager::SaveDollHouseData() { SetString("DollHouseData", RoomsDict.ToJson()); }

}  // namespace TulvoSDK
