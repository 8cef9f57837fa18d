#pragma once
// A dictionary that also keeps its pairs as two parallel lists, "keyData" and "valueData", so it can be
// stored in JSON (configuration asset, saved records). Loading assigns pair by pair, so a repeated key
// keeps its last value. Uneven saved lists are paired up to the shorter one, with one log line.
#include <algorithm>
#include <map>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/core/common/Log.h"

template <class K, class V>
class SerializedDictionary : public std::map<K, V> {
public:
    std::vector<K> keyData;
    std::vector<V> valueData;

    // Serializer callbacks
    void OnBeforeSerialize() {  // the lists from the dictionary, each key once, in enumeration order
        keyData.clear();
        valueData.clear();
        for (const auto& [key, value] : *this) {
            keyData.push_back(key);
            valueData.push_back(value);
        }
    }
    void OnAfterDeserialize() {  // the dictionary from the lists
        this->clear();
        size_t count = std::min(keyData.size(), valueData.size());
        if (keyData.size() != valueData.size())
            engine::Log::Warning("SerializedDictionary: keyData has " + std::to_string(keyData.size()) +
                                 " entries but valueData " + std::to_string(valueData.size()) + "; pairing the first " +
                                 std::to_string(count));
        for (size_t i = 0; i < count; ++i) (*this)[keyData[i]] = valueData[i];
    }
};

// JSON form: {"keyData":[...],"valueData":[...]}. A missing list reads as empty.
template <class K, class V>
void to_json(nlohmann::json& j, const SerializedDictionary<K, V>& d) {
    auto copy = d;
    copy.OnBeforeSerialize();
    j = nlohmann::json{{"keyData", copy.keyData}, {"valueData", copy.valueData}};
}

template <class K, class V>
void from_json(const nlohmann::json& j, SerializedDictionary<K, V>& d) {
    d.keyData.clear();
    d.valueData.clear();
    if (j.contains("keyData")) j.at("keyData").get_to(d.keyData);
    if (j.contains("valueData")) j.at("valueData").get_to(d.valueData);
    d.OnAfterDeserialize();
}
