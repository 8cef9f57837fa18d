#pragma once
// Text helpers shared by the managers: payload splitting, blank checks, lenient JSON field reading
// and the masking of secrets before a line reaches any log.
#include <cstdint>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Zeph {

class BridgeText final {
public:
    BridgeText() = delete;

    // Splits at sep into at most maxPieces; the last piece keeps any further separators.
    static std::vector<std::string> Split(std::string_view text, char sep, size_t maxPieces);
    static bool IsBlank(std::string_view text);
    static std::optional<int> ToInt(std::string_view text);  // whole text as a decimal integer

    // A JSON object, or nothing for blank, malformed or non-object text.
    static std::optional<nlohmann::json> ParseObject(std::string_view text);
    // Field reading by name: a missing member or one of another type keeps the default.
    static void Read(const nlohmann::json& j, const char* name, std::string& out);
    static void Read(const nlohmann::json& j, const char* name, std::int32_t& out);
    static void Read(const nlohmann::json& j, const char* name, bool& out);

    // Masks the values of JSON members (plain or escaped inside a JSON string) and form fields named
    // like a key, token, sign, secret or password, and every occurrence of the given and the registered
    // secret values. A form value that is Base64 of a JSON object is re-encoded with its secrets masked.
    // One pass over the text, whatever its length; an unterminated secret value is masked to the end.
    static std::string MaskSecrets(std::string text, const std::vector<std::string>& secretValues = {});
    // A secret masked by value in every later MaskSecrets (process-wide, any thread); shorter than 4
    // characters is ignored, since masking it would garble ordinary text.
    static void AddSecret(const std::string& value);
};

}  // namespace Zeph
