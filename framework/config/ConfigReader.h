#pragma once
// Reads a record of the configuration asset out of JSON, field by field, and collects one error per
// fault with the field's full path ("Game.DressingStage.MinSnapDistance: missing"). A faulty field keeps
// its code default, so a broken asset never crashes a reader; the caller decides what the errors mean.
//
// A record takes part with a member `template <class R> void Fields(R& r)` that calls
// `r("Name", Name)` for each required field and `r.Optional("Name", Name)` for fields with a code default;
// the walk over the fields is the bridge's FieldWalk, the readers of the values are here.
#include <concepts>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "bridge/extend/FieldWalk.h"
#include "engine/tween/shapes/Ease.h"
#include "framework/config/EnumNames.h"
#include "framework/config/SerializedDictionary.h"

class ConfigReader : public Zeph::FieldWalk<ConfigReader> {
public:
    ConfigReader(const nlohmann::json& node, std::string path, std::vector<std::string>& errors)
        : FieldWalk(node, std::move(path)), errors(errors) {}

    void Fail(const std::string& fieldPath, const std::string& what) { errors.push_back(fieldPath + ": " + what); }
    void Missing(const std::string& fieldPath) { Fail(fieldPath, "missing"); }

    // Values
    template <class T>
    void Read(const nlohmann::json& value, const std::string& at, T& out);

private:
    std::vector<std::string>& errors;
};

template <class T>
concept ConfigRecord = requires(T& t, ConfigReader& r) {
    t.Fields(r);
};

template <class T>
struct IsVector : std::false_type {};
template <class T>
struct IsVector<std::vector<T>> : std::true_type {};

template <class T>
struct IsDictionary : std::false_type {};
template <class K, class V>
struct IsDictionary<SerializedDictionary<K, V>> : std::true_type {};

template <class T>
void ConfigReader::Read(const nlohmann::json& value, const std::string& at, T& out) {
    if constexpr (std::is_same_v<T, bool>) {
        if (!value.is_boolean()) return Fail(at, "expected true or false");
        out = value.get<bool>();
    } else if constexpr (std::is_same_v<T, int>) {
        if (!value.is_number_integer()) return Fail(at, "expected a whole number");
        out = value.get<int>();
    } else if constexpr (std::is_same_v<T, float>) {
        if (!value.is_number()) return Fail(at, "expected a number");
        out = value.get<float>();
    } else if constexpr (std::is_same_v<T, std::string>) {
        if (!value.is_string()) return Fail(at, "expected a text");
        out = value.get<std::string>();
    } else if constexpr (std::is_same_v<T, glm::vec2> || std::is_same_v<T, glm::vec3> || std::is_same_v<T, glm::vec4>) {
        constexpr int n = T::length();
        if (!value.is_array() || static_cast<int>(value.size()) != n)
            return Fail(at, "expected an array of " + std::to_string(n) + " numbers");
        T v{};
        for (int i = 0; i < n; ++i) {
            if (!value[i].is_number()) return Fail(at, "expected an array of " + std::to_string(n) + " numbers");
            v[i] = value[i].get<float>();
        }
        out = v;
    } else if constexpr (std::is_same_v<T, engine::Ease>) {
        if (!value.is_string()) return Fail(at, "expected an ease name");
        auto ease = engine::Easing::FromName(value.get<std::string>());
        if (!ease) return Fail(at, "unknown ease \"" + value.get<std::string>() + "\"");
        out = *ease;
    } else if constexpr (NamedEnum<T>) {
        if (value.is_string()) {
            auto parsed = ParseEnum<T>(value.get<std::string>());
            if (!parsed) return Fail(at, "unknown name \"" + value.get<std::string>() + "\"");
            out = *parsed;
        } else if (value.is_number_integer() && IsDefinedEnum<T>(value.get<int>())) {
            out = static_cast<T>(value.get<int>());
        } else {
            return Fail(at, "expected a name");
        }
    } else if constexpr (IsVector<T>::value) {
        if (!value.is_array()) return Fail(at, "expected an array");
        T list;
        list.resize(value.size());
        for (size_t i = 0; i < value.size(); ++i) Read(value[i], at + "[" + std::to_string(i) + "]", list[i]);
        out = std::move(list);
    } else if constexpr (IsDictionary<T>::value) {
        // Keyed tables are objects keyed by the enum's name, or the saved form {"keyData","valueData"}.
        using K = typename T::key_type;
        using V = typename T::mapped_type;
        if (!value.is_object()) return Fail(at, "expected an object");
        T dict;
        if (value.contains("keyData") || value.contains("valueData")) {
            Read(value.contains("keyData") ? value.at("keyData") : nlohmann::json::array(), at + ".keyData",
                 dict.keyData);
            Read(value.contains("valueData") ? value.at("valueData") : nlohmann::json::array(), at + ".valueData",
                 dict.valueData);
            dict.OnAfterDeserialize();
        } else {
            for (auto it = value.begin(); it != value.end(); ++it) {
                K key{};
                if constexpr (NamedEnum<K>) {
                    auto parsed = ParseEnum<K>(it.key());
                    if (!parsed) {
                        Fail(at, "unknown key \"" + it.key() + "\"");
                        continue;
                    }
                    key = *parsed;
                } else {
                    key = it.key();
                }
                V v{};
                Read(it.value(), at + "." + it.key(), v);
                dict[key] = std::move(v);
            }
            dict.OnBeforeSerialize();
        }
        out = std::move(dict);
    } else if constexpr (ConfigRecord<T>) {
        if (!value.is_object()) return Fail(at, "expected an object");
        ConfigReader child(value, at, errors);
        out.Fields(child);
    } else {
        static_assert(ConfigRecord<T>, "no configuration reader for this type");
    }
}
