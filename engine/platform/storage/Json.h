#pragma once
// Helpers over nlohmann::json that never throw: parse to an optional, read fields with a default.
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

class Json final {
public:
    // Parsing
    static std::optional<nlohmann::json> Parse(std::string_view text);      // none for malformed text
    static std::string Dump(const nlohmann::json& value, int indent = -1);  // invalid UTF-8 replaced, never throws
    static std::string Dump(const nlohmann::ordered_json& value, int indent = -1);

    // Fields: the default when `object` is not an object, the key is missing or holds another type.
    // Numbers convert between int and float; a float read as int is truncated toward zero.
    static const nlohmann::json* Find(const nlohmann::json& object, std::string_view key);  // null when absent
    static int GetInt(const nlohmann::json& object, std::string_view key, int defaultValue = 0);
    static int64_t GetInt64(const nlohmann::json& object, std::string_view key, int64_t defaultValue = 0);
    static float GetFloat(const nlohmann::json& object, std::string_view key, float defaultValue = 0.0f);
    static double GetDouble(const nlohmann::json& object, std::string_view key, double defaultValue = 0.0);
    static bool GetBool(const nlohmann::json& object, std::string_view key, bool defaultValue = false);
    static std::string GetString(const nlohmann::json& object, std::string_view key,
                                 const std::string& defaultValue = "");
    static const nlohmann::json& GetArray(const nlohmann::json& object,
                                          std::string_view key);  // empty array when absent
    static const nlohmann::json& GetObject(const nlohmann::json& object,
                                           std::string_view key);  // empty object when absent
};

}  // namespace engine
