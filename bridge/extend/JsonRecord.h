#pragma once
// The bridge's records read and written over their Fields walk (bridge/extend/FieldWalk.h).
//
// Reading is lenient, as the SDK's answers want: a missing field, or one of another type, keeps its
// default; a text takes only a JSON string, a whole number only an integer that fits 32 bits, a
// flag only true or false; a LooseText takes anything but null, a non-string as its compact JSON
// text; a list keeps only its object elements, and a nested record is read only from an object.
//
// Writing gives an ordered object whose keys stand in the order of Fields.
#include <cstdint>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "bridge/BridgeText.h"
#include "bridge/extend/FieldWalk.h"
#include "engine/platform/storage/Json.h"

namespace Zeph {

template <class T>
struct IsRecordList : std::false_type {};
template <class T>
struct IsRecordList<std::vector<T>> : std::true_type {};

// A text member that also takes numbers and nested JSON, kept as their JSON text (services send
// coordinates as numbers and config blocks as nested JSON): `w("city", LooseText{city})`.
struct LooseText {
    std::string& text;
};

// Json is nlohmann::json or nlohmann::ordered_json (nested JSON kept as text keeps the sender's order).
template <class Json>
class BasicLenientReader : public FieldWalk<BasicLenientReader<Json>, Json> {
public:
    explicit BasicLenientReader(const Json& node, std::string path = "")
        : FieldWalk<BasicLenientReader<Json>, Json>(node, std::move(path)) {}

    void Missing(const std::string&) {}

    template <class T>
    void Read(const Json& value, const std::string& at, T& out) {
        if constexpr (std::is_same_v<T, LooseText>) {
            if (!value.is_null())
                out.text = value.is_string() ? value.template get<std::string>() : engine::Json::Dump(value);
        } else if constexpr (std::is_same_v<T, std::string>) {
            if (value.is_string()) out = value.template get<std::string>();
        } else if constexpr (std::is_same_v<T, std::int32_t>) {
            if (!value.is_number_integer()) return;
            const auto v = value.template get<std::int64_t>();
            if (v >= INT32_MIN && v <= INT32_MAX) out = static_cast<std::int32_t>(v);
        } else if constexpr (std::is_same_v<T, bool>) {
            if (value.is_boolean()) out = value.template get<bool>();
        } else if constexpr (IsRecordList<T>::value) {
            if (!value.is_array()) return;
            for (const auto& e : value) {
                if (!e.is_object()) continue;
                typename T::value_type item{};
                Read(e, at, item);
                out.push_back(std::move(item));
            }
        } else {
            if (!value.is_object()) return;
            BasicLenientReader child(value, at);
            out.Fields(child);
        }
    }
};

using LenientReader = BasicLenientReader<nlohmann::json>;

// Reads the record's fields out of a JSON object, leniently.
template <class Json, class R>
void ReadFields(const Json& object, R& record) {
    BasicLenientReader<Json> reader(object);
    record.Fields(reader);
}

class RecordWriter {
public:
    template <class T>
    void operator()(const char* name, const T& value) {
        out[name] = Value(value);
    }
    template <class T>
    void Optional(const char* name, const T& value) {
        out[name] = Value(value);
    }

    // The record as an ordered object (Fields only reads the members here).
    template <class R>
    static nlohmann::ordered_json Write(const R& record) {
        RecordWriter w;
        const_cast<R&>(record).Fields(w);
        return std::move(w.out);
    }

private:
    template <class T>
    static nlohmann::ordered_json Value(const T& value) {
        if constexpr (std::is_same_v<T, LooseText>) {
            return value.text;
        } else if constexpr (std::is_same_v<T, std::string> || std::is_same_v<T, std::int32_t> ||
                             std::is_same_v<T, bool>) {
            return value;
        } else if constexpr (IsRecordList<T>::value) {
            auto list = nlohmann::ordered_json::array();
            for (const auto& item : value) list.push_back(Value(item));
            return list;
        } else {
            return Write(value);
        }
    }

    nlohmann::ordered_json out = nlohmann::ordered_json::object();
};

// The record read from JSON text; the default record for blank, malformed or non-object text.
template <class R>
R ReadRecord(std::string_view text) {
    R record;
    if (auto j = BridgeText::ParseObject(text)) ReadFields(*j, record);
    return record;
}

}  // namespace Zeph
