#pragma once
// Wrappers that let a list or a dictionary be stored as JSON by the engine's serialiser.
// Serialization<T> is {"target":[...]}; Serialization<K, V> is two parallel lists {"keys":[...],
// "values":[...]}, paired up to the shorter one when loaded, a repeated key keeping its later value.
#include <algorithm>
#include <map>
#include <nlohmann/json.hpp>
#include <vector>

namespace Kesh {

template <class... T>
class Serialization;

template <class T>
class Serialization<T> {
public:
    Serialization() = default;
    explicit Serialization(std::vector<T> list) : target(std::move(list)) {}
    std::vector<T> ToList() const { return target; }

    std::vector<T> target;
};

template <class K, class V>
class Serialization<K, V> {
public:
    Serialization() = default;
    explicit Serialization(std::map<K, V> dictionary) : target(std::move(dictionary)) {}
    std::map<K, V> ToDictionary() const { return target; }

    // Serialiser hooks
    void OnBeforeSerialize() {  // the lists from the dictionary, in its enumeration order
        keys.clear();
        values.clear();
        for (const auto& [k, v] : target) {
            keys.push_back(k);
            values.push_back(v);
        }
    }
    void OnAfterDeserialize() {  // the dictionary from the lists
        target.clear();
        const size_t count = std::min(keys.size(), values.size());
        for (size_t i = 0; i < count; ++i) target[keys[i]] = values[i];
    }

    std::map<K, V> target;
    std::vector<K> keys;
    std::vector<V> values;
};

template <class T>
void to_json(nlohmann::json& j, const Serialization<T>& s) {
    j = nlohmann::json{{"target", s.target}};
}
template <class T>
void from_json(const nlohmann::json& j, Serialization<T>& s) {
    s.target.clear();
    if (j.is_object() && j.contains("target")) j.at("target").get_to(s.target);
}

template <class K, class V>
void to_json(nlohmann::json& j, const Serialization<K, V>& s) {
    auto copy = s;
    copy.OnBeforeSerialize();
    j = nlohmann::json{{"keys", copy.keys}, {"values", copy.values}};
}
template <class K, class V>
void from_json(const nlohmann::json& j, Serialization<K, V>& s) {
    s.keys.clear();
    s.values.clear();
    if (j.is_object() && j.contains("keys")) j.at("keys").get_to(s.keys);
    if (j.is_object() && j.contains("values")) j.at("values").get_to(s.values);
    s.OnAfterDeserialize();
}

}  // namespace Kesh
