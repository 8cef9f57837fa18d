/*
 * Reads and writes JSON without exceptions for bad input. The typed getters look a key up through
 * Find and fall back to the caller's default, or to a shared empty container, when the key is
 * missing, the type is wrong or a number does not fit. No conversion from text is attempted, so
 * the string "5" is not a number here.
 */
#include "engine/platform/storage/Json.h"

#include <cmath>
#include <limits>

namespace engine {

using nlohmann::json;

std::optional<json> Json::Parse(std::string_view text) {
    // The last argument turns exceptions off; a syntax error then yields a discarded value,
    // checked next.
    json value = json::parse(text.begin(), text.end(), nullptr, false);
    if (value.is_discarded()) return std::nullopt;
    return value;
}

std::string Json::Dump(const json& value, int indent) {
    // Bytes that are not valid UTF-8 are written as the replacement character, where the library's
    // default would throw.
    return value.dump(indent, ' ', false, json::error_handler_t::replace);
}

std::string Json::Dump(const nlohmann::ordered_json& value, int indent) {
    return value.dump(indent, ' ', false, json::error_handler_t::replace);
}

// The pointer leads into the object, so it is valid only as long as that entry exists.
const json* Json::Find(const json& object, std::string_view key) {
    if (!object.is_object()) return nullptr;
    auto it = object.find(key);
    return it == object.end() ? nullptr : &*it;
}

int64_t Json::GetInt64(const json& object, std::string_view key, int64_t defaultValue) {
    const json* v = Find(object, key);
    if (!v || !v->is_number()) return defaultValue;
    // Tested first because is_number_integer is also true for unsigned values. 9223372036854775808
    // is one above the int64_t maximum and gives the default, not a negative number.
    if (v->is_number_unsigned())
        return v->get<uint64_t>() > static_cast<uint64_t>(std::numeric_limits<int64_t>::max()) ? defaultValue
                                                                                               : v->get<int64_t>();
    if (v->is_number_integer()) return v->get<int64_t>();
    double d = v->get<double>();
    // Converting a double outside the int64_t range is undefined, so the limits sit just inside
    // it. Within them the fraction is cut off: 2.9 gives 2 and -2.9 gives -2.
    if (!std::isfinite(d) || d < -9.2e18 || d > 9.2e18) return defaultValue;
    return static_cast<int64_t>(d);
}

int Json::GetInt(const json& object, std::string_view key, int defaultValue) {
    int64_t v = GetInt64(object, key, defaultValue);
    // 3000000000 fits int64_t but not a 32-bit int, so it gives the default and does not wrap.
    if (v < std::numeric_limits<int>::min() || v > std::numeric_limits<int>::max()) return defaultValue;
    return static_cast<int>(v);
}

double Json::GetDouble(const json& object, std::string_view key, double defaultValue) {
    const json* v = Find(object, key);
    return v && v->is_number() ? v->get<double>() : defaultValue;
}

float Json::GetFloat(const json& object, std::string_view key, float defaultValue) {
    return static_cast<float>(GetDouble(object, key, defaultValue));
}

bool Json::GetBool(const json& object, std::string_view key, bool defaultValue) {
    const json* v = Find(object, key);
    return v && v->is_boolean() ? v->get<bool>() : defaultValue;
}

std::string Json::GetString(const json& object, std::string_view key, const std::string& defaultValue) {
    const json* v = Find(object, key);
    return v && v->is_string() ? v->get<std::string>() : defaultValue;
}

const json& Json::GetArray(const json& object, std::string_view key) {
    // Static, so a reference to it can be returned and stays valid; a found array is returned by
    // reference into the caller's object.
    static const json empty = json::array();
    const json* v = Find(object, key);
    return v && v->is_array() ? *v : empty;
}

const json& Json::GetObject(const json& object, std::string_view key) {
    static const json empty = json::object();
    const json* v = Find(object, key);
    return v && v->is_object() ? *v : empty;
}

}  // namespace engine
