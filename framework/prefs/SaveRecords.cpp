/*
 * Converts the save records to compact JSON and back. Each Parse first checks that the text is a
 * JSON object and returns false with the record untouched if it is not. Past that check it clears
 * the old content and reads field by field through typed helpers, which swap a missing or wrongly
 * typed value for a fallback. The dollhouse differs in shape: its rooms travel as two parallel
 * arrays, and PadFrom can fill gaps from defaults after a parse.
 */
#include "framework/prefs/SaveRecords.h"

#include <algorithm>
#include <optional>

#include "engine/platform/storage/Json.h"

namespace TulvoSDK {

using ordered = nlohmann::ordered_json;

namespace {

std::optional<nlohmann::json> ParseObject(const std::string& text) {
    // The last argument turns exceptions off, so bad syntax gives a discarded value instead of a
    // throw. Valid JSON such as [1] or 5 is refused too, as only an object counts as a record.
    auto j = nlohmann::json::parse(text, nullptr, false);
    if (j.is_discarded() || !j.is_object()) return std::nullopt;
    return j;
}

bool ReadBool(const nlohmann::json& o, const char* key, bool fallback) {
    auto it = o.find(key);
    return (it != o.end() && it->is_boolean()) ? it->get<bool>() : fallback;
}

int ReadInt(const nlohmann::json& o, const char* key, int fallback) {
    auto it = o.find(key);
    return (it != o.end() && it->is_number_integer()) ? it->get<int>() : fallback;
}

const nlohmann::json& ReadArray(const nlohmann::json& o, const char* key) {
    // Static, because the function returns a reference and the empty array must outlive the call.
    // A found array lives inside o, so o must outlive the use.
    static const nlohmann::json empty = nlohmann::json::array();
    auto it = o.find(key);
    return (it != o.end() && it->is_array()) ? *it : empty;
}

}  // namespace

std::string ClothUnlockDataList::ToJson() const {
    ordered list = ordered::array();
    for (const auto& c : ClothDatas) list.push_back(ordered{{"Name", c.Name}, {"State", c.State}});
    return engine::Json::Dump(ordered{{"ClothDatas", list}});
}

bool ClothUnlockDataList::Parse(const std::string& text) {
    auto j = ParseObject(text);
    if (!j) return false;
    ClothDatas.clear();
    for (const auto& e : ReadArray(*j, "ClothDatas")) {
        // On a const object, operator[] needs the key to exist, so contains is tested first.
        if (!e.is_object() || !e.contains("Name") || !e["Name"].is_string()) continue;
        ClothDatas.push_back({e["Name"].get<std::string>(), ReadBool(e, "State", false)});
    }
    return true;
}

std::string BoyClothListClass::ToJson() const {
    return engine::Json::Dump(ordered{{"BoyHasDefaultHair", BoyHasDefaultHair}, {"ClothIDs", ClothIDs}});
}

bool BoyClothListClass::Parse(const std::string& text) {
    auto j = ParseObject(text);
    if (!j) return false;
    BoyHasDefaultHair = ReadBool(*j, "BoyHasDefaultHair", false);
    ClothIDs.clear();
    for (const auto& e : ReadArray(*j, "ClothIDs"))
        if (e.is_number_integer()) ClothIDs.push_back(e.get<int>());
    return true;
}

std::string DollWornClothesClass::ToJson() const { return engine::Json::Dump(ordered{{"ClothIDs", ClothIDs}}); }

bool DollWornClothesClass::Parse(const std::string& text) {
    auto j = ParseObject(text);
    if (!j) return false;
    ClothIDs.clear();
    for (const auto& e : ReadArray(*j, "ClothIDs"))
        if (e.is_string()) ClothIDs.push_back(e.get<std::string>());
    return true;
}

std::string RoomsDictionary::ToJson() const {
    ordered keys = ordered::array(), values = ordered::array();
    for (const auto& [room, data] : *this) {
        keys.push_back(static_cast<int>(room));
        ordered items = ordered::array();
        for (const auto& item : data.RoomItems)
            items.push_back(ordered{{"IsUnlocked", item.IsUnlocked}, {"ItemVariationIndex", item.ItemVariationIndex}});
        values.push_back(ordered{
            {"RoomItems", items}, {"IsRoomUnlocked", data.IsRoomUnlocked}, {"IsRoomCheered", data.IsRoomCheered}});
    }
    return engine::Json::Dump(ordered{{"keyData", keys}, {"valueData", values}});
}

bool RoomsDictionary::Parse(const std::string& text, bool& uneven) {
    uneven = false;
    auto j = ParseObject(text);
    if (!j) return false;
    const auto& keys = ReadArray(*j, "keyData");
    const auto& values = ReadArray(*j, "valueData");
    clear();
    keyData.clear();
    valueData.clear();
    // Three keys with two values give two pairs, and uneven becomes true.
    size_t count = std::min(keys.size(), values.size());
    uneven = keys.size() != values.size();
    for (size_t i = 0; i < count; ++i) {
        // A number that is no eRooms value drops its pair, and also counts as uneven so the caller
        // can report it.
        if (!keys[i].is_number_integer() || !IsDefinedEnum<eRooms>(keys[i].get<int>()) || !values[i].is_object()) {
            uneven = true;
            continue;
        }
        RoomData room;
        room.IsRoomUnlocked = ReadBool(values[i], "IsRoomUnlocked", false);
        room.IsRoomCheered = ReadBool(values[i], "IsRoomCheered", false);
        for (const auto& item : ReadArray(values[i], "RoomItems")) {
            ItemData data;
            if (item.is_object()) {
                data.IsUnlocked = ReadBool(item, "IsUnlocked", false);
                data.ItemVariationIndex = ReadInt(item, "ItemVariationIndex", 0);
            }
            // A malformed item is added as a locked default instead of being skipped, since items
            // are addressed by position and a gap would shift the later ones.
            room.RoomItems.push_back(data);
        }
        (*this)[static_cast<eRooms>(keys[i].get<int>())] = std::move(room);  // a repeated key keeps the later value
    }
    return true;
}

bool RoomsDictionary::PadFrom(const RoomsDictionary& defaults) {
    bool padded = false;
    for (const auto& [room, data] : defaults) {
        auto it = find(room);
        if (it == end()) {
            (*this)[room] = data;
            padded = true;
            continue;
        }
        auto& items = it->second.RoomItems;
        // Only missing tail entries are added: two saved items against five defaults gain items 2,
        // 3 and 4. Saved entries keep their values, and a longer saved list is not cut.
        for (size_t i = items.size(); i < data.RoomItems.size(); ++i) {
            items.push_back(data.RoomItems[i]);
            padded = true;
        }
    }
    return padded;
}

}  // namespace TulvoSDK
