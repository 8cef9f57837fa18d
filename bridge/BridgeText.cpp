#include "bridge/BridgeText.h"

#include <cctype>
#include <charconv>
#include <climits>
#include <regex>

namespace Zeph {

std::vector<std::string> BridgeText::Split(std::string_view text, char sep, size_t maxPieces) {
    std::vector<std::string> out;
    size_t start = 0;
    while (maxPieces == 0 || out.size() + 1 < maxPieces) {
        auto pos = text.find(sep, start);
        if (pos == std::string_view::npos) break;
        out.emplace_back(text.substr(start, pos - start));
        start = pos + 1;
    }
    out.emplace_back(text.substr(start));
    return out;
}

bool BridgeText::IsBlank(std::string_view text) {
    for (char c : text)
        if (!std::isspace(static_cast<unsigned char>(c))) return false;
    return true;
}

std::optional<int> BridgeText::ToInt(std::string_view text) {
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.front()))) text.remove_prefix(1);
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.back()))) text.remove_suffix(1);
    if (!text.empty() && text.front() == '+') text.remove_prefix(1);
    int value = 0;
    auto [ptr, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (text.empty() || ec != std::errc() || ptr != text.data() + text.size()) return std::nullopt;
    return value;
}

std::optional<nlohmann::json> BridgeText::ParseObject(std::string_view text) {
    if (IsBlank(text)) return std::nullopt;
    auto j = nlohmann::json::parse(text, nullptr, false);
    if (j.is_discarded() || !j.is_object()) return std::nullopt;
    return j;
}

void BridgeText::Read(const nlohmann::json& j, const char* name, std::string& out) {
    auto it = j.find(name);
    if (it != j.end() && it->is_string()) out = it->get<std::string>();
}

void BridgeText::Read(const nlohmann::json& j, const char* name, std::int32_t& out) {
    auto it = j.find(name);
    if (it == j.end()) return;
    if (it->is_number_integer()) {
        auto v = it->get<std::int64_t>();
        if (v >= INT32_MIN && v <= INT32_MAX) out = static_cast<std::int32_t>(v);
    }
}

void BridgeText::Read(const nlohmann::json& j, const char* name, bool& out) {
    auto it = j.find(name);
    if (it != j.end() && it->is_boolean()) out = it->get<bool>();
}

std::string BridgeText::MaskSecrets(std::string text, const std::vector<std::string>& secretValues) {
    for (const auto& secret : secretValues) {
        if (secret.size() < 4) continue;  // too short to mask without garbling ordinary text
        for (auto pos = text.find(secret); pos != std::string::npos; pos = text.find(secret, pos + 3))
            text.replace(pos, secret.size(), "***");
    }
    static const std::regex jsonMember(
        R"re(("[A-Za-z0-9_]*(?:[Kk]ey|KEY|[Tt]oken|TOKEN|[Ss]ign|SIGN|[Ss]ecret|[Pp]wd|[Pp]assword)[A-Za-z0-9_]*"\s*:\s*)"(?:[^"\\]|\\.)*")re");
    text = std::regex_replace(text, jsonMember, "$1\"***\"");
    static const std::regex escapedMember(
        R"re((\\"[A-Za-z0-9_]*(?:[Kk]ey|KEY|[Tt]oken|TOKEN|[Ss]ign|SIGN|[Ss]ecret|[Pp]wd|[Pp]assword)[A-Za-z0-9_]*\\"\s*:\s*)\\"(?:[^"\\]|\\[^"])*\\")re");
    text = std::regex_replace(text, escapedMember, "$1\\\"***\\\"");
    static const std::regex formField(
        R"re((^|[&?\s])((?:app_?[Kk]ey|[Tt]oken|access_?token|sign|secret|pwd|password)=)[^&\s]*)re");
    text = std::regex_replace(text, formField, "$1$2***");
    return text;
}

}  // namespace Zeph
