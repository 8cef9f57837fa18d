#pragma once
// The JSON records saved under preference keys. Written as compact JSON with the fields in the order
// listed here, bools as true/false, enums as their numbers. Read leniently: a malformed element is
// skipped, a missing field keeps its default; Parse returns false only when the text is not a record.
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "framework/config/GameEnums.h"
#include "framework/config/SerializedDictionary.h"

namespace TulvoSDK {

// "ClothStates"
struct ClothUnlockData {
    std::string Name;    // the cloth piece's object name
    bool State = false;  // unlocked
};
struct ClothUnlockDataList {
    std::vector<ClothUnlockData> ClothDatas;
    std::string ToJson() const;
    bool Parse(const std::string& text);
};

// "BoyClothes", "RobertClothes"
struct BoyClothListClass {
    bool BoyHasDefaultHair = false;
    std::vector<int> ClothIDs;  // indexes of the worn boy pieces
    std::string ToJson() const;
    bool Parse(const std::string& text);
};

// "DollBeachClothes"
struct DollWornClothesClass {
    std::vector<std::string> ClothIDs;  // names of the worn beach pieces
    std::string ToJson() const;
    bool Parse(const std::string& text);
};

// "DollHouseData"
struct ItemData {
    bool IsUnlocked = false;
    int ItemVariationIndex = 0;
};
struct RoomData {
    std::vector<ItemData> RoomItems;  // by item index
    bool IsRoomUnlocked = false;
    bool IsRoomCheered = false;  // stored, never read
};
class RoomsDictionary : public SerializedDictionary<eRooms, RoomData> {
public:
    std::string ToJson() const;
    // Reads the saved text, pairing keyData with valueData up to the shorter list. Returns false when the
    // text is not a record at all; `uneven` tells whether the lists had to be cut.
    bool Parse(const std::string& text, bool& uneven);
    // Adds the rooms and items of `defaults` that this dictionary lacks; true when anything was added.
    bool PadFrom(const RoomsDictionary& defaults);
};

}  // namespace TulvoSDK
