/*
 * Splits and parses the texts that cross the bridge and masks secrets in text meant for a log. The
 * reading helpers report bad input by an empty optional or an untouched default instead of
 * throwing. MaskSecrets runs its steps in a fixed order: known values first, then JSON members,
 * plain and escaped, then form fields. The registered secrets are shared by all threads and are
 * touched only under their mutex.
 */
#include "bridge/BridgeText.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <climits>
#include <functional>
#include <mutex>

#include "bridge/zephdll/Utils.h"

namespace Zeph {

// A maxPieces of 0 means no limit. With "a#b#c", '#' and 2, the loop cuts "a", then stops because
// 1 + 1 is not below 2, and the rest "b#c" becomes the last piece. The result holds at least one
// piece, even for empty text, so callers may read element 0 unchecked.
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

// Empty text counts as blank. The cast matters because isspace is undefined for negative char
// values, which bytes of UTF-8 text can be.
bool BridgeText::IsBlank(std::string_view text) {
    for (char c : text)
        if (!std::isspace(static_cast<unsigned char>(c))) return false;
    return true;
}

std::optional<int> BridgeText::ToInt(std::string_view text) {
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.front()))) text.remove_prefix(1);
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.back()))) text.remove_suffix(1);
    // from_chars does not accept a leading plus sign, so it is taken off first: " +12 " gives 12.
    if (!text.empty() && text.front() == '+') text.remove_prefix(1);
    int value = 0;
    auto [ptr, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The pointer must have reached the end, so "12a" is refused although 12 was read. A number
    // too large for int sets ec and is refused as well.
    if (text.empty() || ec != std::errc() || ptr != text.data() + text.size()) return std::nullopt;
    return value;
}

std::optional<nlohmann::json> BridgeText::ParseObject(std::string_view text) {
    if (IsBlank(text)) return std::nullopt;
    // The false turns exceptions off; malformed text then comes back as a discarded value, which
    // the next line tests.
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
    // 3.0 is a floating value and fails this test. 3000000000 passes it but lies above INT32_MAX,
    // so out keeps its default.
    if (it->is_number_integer()) {
        auto v = it->get<std::int64_t>();
        if (v >= INT32_MIN && v <= INT32_MAX) out = static_cast<std::int32_t>(v);
    }
}

void BridgeText::Read(const nlohmann::json& j, const char* name, bool& out) {
    auto it = j.find(name);
    if (it != j.end() && it->is_boolean()) out = it->get<bool>();
}

namespace {

bool IsSpace(char c) { return std::isspace(static_cast<unsigned char>(c)) != 0; }
bool IsNameChar(char c) { return std::isalnum(static_cast<unsigned char>(c)) != 0 || c == '_'; }

// Looks for the words anywhere in the name, so "accessToken" matches through "Token", and
// "signType" is masked too because it contains "sign".
bool NamesASecret(std::string_view name) {
    static constexpr std::string_view words[] = {"key",    "Key",  "KEY",  "token",    "Token",
                                                 "TOKEN",  "sign", "Sign", "SIGN",     "secret",
                                                 "Secret", "pwd",  "Pwd",  "password", "Password"};
    for (auto w : words)
        if (name.find(w) != std::string_view::npos) return true;
    return false;
}

// Guards RegisteredSecrets and must be held for every use of that list. It is not recursive, so
// code holding it must not call anything that locks it again.
std::mutex& SecretsMutex() {
    static std::mutex m;
    return m;
}
std::vector<std::string>& RegisteredSecrets() {
    static std::vector<std::string> secrets;
    return secrets;
}

// Replaces each occurrence in place, so "id=abcd;abcd" with the secret "abcd" becomes
// "id=***;***". The search goes on 3 characters later, just past the stars, so a replacement is
// not searched again.
void MaskValues(std::string& text, const std::vector<std::string>& secrets) {
    for (const auto& secret : secrets) {
        if (secret.size() < 4) continue;
        for (auto pos = text.find(secret); pos != std::string::npos; pos = text.find(secret, pos + 3))
            text.replace(pos, secret.size(), "***");
    }
}

// `quote` is "\"" for plain members and "\\\"" for members escaped inside a JSON string. Plain values
// end at an unescaped quote; escaped values end at the next \" and never hold a bare quote.
std::string MaskMembers(const std::string& text, std::string_view quote) {
    const bool escaped = quote.size() == 2;
    const size_t n = text.size();
    auto quoteAt = [&](size_t i) {
        return escaped ? i + 1 < n && text[i] == '\\' && text[i + 1] == '"' : i < n && text[i] == '"';
    };
    std::string out;
    out.reserve(n);
    size_t i = 0;
    // For {"token":"abc","n":1}, i stands on the quote before token, j on the one after it, k on
    // the quote that opens abc and m on the one that closes it. The text up to and including k is
    // copied, then the stars and the closing quote, and the scan resumes after m.
    while (i < n) {
        if (!quoteAt(i)) {
            out += text[i++];
            continue;
        }
        size_t j = i + quote.size();
        while (j < n && IsNameChar(text[j])) ++j;
        if (j < n && quoteAt(j) &&
            NamesASecret(std::string_view(text).substr(i + quote.size(), j - i - quote.size()))) {
            size_t k = j + quote.size();
            while (k < n && IsSpace(text[k])) ++k;
            if (k < n && text[k] == ':') {
                ++k;
                while (k < n && IsSpace(text[k])) ++k;
                if (k < n && quoteAt(k)) {
                    size_t m = k + quote.size();
                    bool closed = false, broken = false;
                    while (m < n) {
                        if (!escaped) {
                            if (text[m] == '"') {
                                closed = true;
                                break;
                            }
                            // A backslash takes the next character with it, so an escaped quote
                            // inside the value does not end it. This may step past n, which leaves
                            // closed false.
                            m += text[m] == '\\' ? 2 : 1;
                        } else if (text[m] == '\\') {
                            if (m + 1 < n && text[m + 1] == '"') {
                                closed = true;
                                break;
                            }
                            m += 2;
                        } else if (text[m] == '"') {
                            broken = true;  // not an escaped string after all
                            break;
                        } else {
                            ++m;
                        }
                    }
                    if (!broken) {
                        out.append(text, i, k + quote.size() - i);
                        out += "***";
                        if (closed) out.append(quote);
                        i = closed ? m + quote.size() : n;
                        continue;
                    }
                }
            }
        }
        // No match can start inside the name: resume at its end, which may open the next member.
        out.append(text, i, j - i);
        i = j;
    }
    return out;
}

// A field name may begin only at the start of the text or after '&', '?' or white space, so the
// scan does not pick up a name in the middle of a word.
bool IsFieldStart(const std::string& text, size_t i) {
    return i == 0 || text[i - 1] == '&' || text[i - 1] == '?' || IsSpace(text[i - 1]);
}

// name=value pairs of a form or query text: secret names lose their value; a value that is Base64
// of a JSON object (a signed body) is masked inside and encoded again.
std::string MaskFormFields(const std::string& text, const std::function<std::string(std::string)>& maskJson) {
    static constexpr std::string_view names[] = {"appKey", "appkey", "app_Key",     "app_key",
                                                 "token",  "Token",  "accesstoken", "access_token",
                                                 "sign",   "secret", "pwd",         "password"};
    const size_t n = text.size();
    std::string out;
    out.reserve(n);
    size_t i = 0;
    while (i < n) {
        if (!IsFieldStart(text, i)) {
            out += text[i++];
            continue;
        }
        size_t eq = i;
        while (eq < n && IsNameChar(text[eq])) ++eq;
        // Not a name followed by '=': one character is copied and the scan moves on, so ordinary
        // text passes through unchanged.
        if (eq == i || eq >= n || text[eq] != '=') {
            out += text[i++];
            continue;
        }
        size_t end = eq + 1;
        while (end < n && text[end] != '&' && !IsSpace(text[end])) ++end;
        std::string_view name = std::string_view(text).substr(i, eq - i);
        std::string_view value = std::string_view(text).substr(eq + 1, end - eq - 1);
        out.append(text, i, eq + 1 - i);
        // The whole name must equal a list entry here, unlike the partial match for JSON members:
        // "id=7&sign=ab12&x=1" becomes "id=7&sign=***&x=1". Other values of 8 or more characters
        // are tried as Base64 and kept as they are unless they decode to a JSON object.
        if (std::find(std::begin(names), std::end(names), name) != std::end(names)) {
            out += "***";
        } else if (std::string decoded = value.size() >= 8 ? ZephDll::Utils::Base64Decode(value) : std::string();
                   !decoded.empty() && BridgeText::ParseObject(decoded)) {
            out += ZephDll::Utils::Base64Encode(maskJson(decoded));
        } else {
            out.append(value);
        }
        i = end;
    }
    return out;
}

}  // namespace

std::string BridgeText::MaskSecrets(std::string text, const std::vector<std::string>& secretValues) {
    MaskValues(text, secretValues);
    {
        // The block ends the lock before MaskFormFields runs, because its callback takes the same
        // mutex and would otherwise deadlock.
        std::lock_guard lock(SecretsMutex());
        MaskValues(text, RegisteredSecrets());
    }
    text = MaskMembers(text, "\"");
    text = MaskMembers(text, "\\\"");
    return MaskFormFields(text, [&](std::string json) {
        // Secrets inside a Base64 body are not visible as plain text to the passes above, so the
        // decoded JSON goes through all of them again.
        MaskValues(json, secretValues);
        {
            std::lock_guard lock(SecretsMutex());
            MaskValues(json, RegisteredSecrets());
        }
        return MaskMembers(MaskMembers(json, "\""), "\\\"");
    });
}

void BridgeText::AddSecret(const std::string& value) {
    if (value.size() < 4) return;
    std::lock_guard lock(SecretsMutex());
    auto& secrets = RegisteredSecrets();
    // A value already listed is not added twice, so registering the same secret repeatedly does
    // not lengthen every later masking.
    if (std::find(secrets.begin(), secrets.end(), value) == secrets.end()) secrets.push_back(value);
}

}  // namespace Zeph
