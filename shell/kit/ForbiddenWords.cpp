/*
 * Searches names for the words of a list that is loaded on first use. Words and names both pass
 * through Normalise, which decodes, drops white space and folds case, so a plain substring search
 * finds "bad" in "B a D". Both sides must keep the same steps, or a stored word would no longer
 * match.
 */
#include "shell/kit/ForbiddenWords.h"

#include <algorithm>

#include "engine/platform/storage/Resources.h"

namespace Kesh {

namespace {

constexpr char32_t Replacement = 0xFFFD;

// A lead byte tells how many bytes follow, each adding six bits, so E3 80 81 becomes U+3001. An
// ill-formed sequence yields one U+FFFD and moves on by a single byte, so the bytes after it are
// read afresh: a cut-off E3 80 gives two.
std::u32string DecodeUtf8(std::string_view text) {
    std::u32string out;
    out.reserve(text.size());
    size_t i = 0;
    while (i < text.size()) {
        const auto b = static_cast<unsigned char>(text[i]);
        int extra = 0;
        char32_t cp = 0;
        if (b < 0x80) {
            cp = b;
        } else if (b >= 0xC2 && b <= 0xDF) {
            extra = 1, cp = b & 0x1F;
        } else if (b >= 0xE0 && b <= 0xEF) {
            extra = 2, cp = b & 0x0F;
        } else if (b >= 0xF0 && b <= 0xF4) {
            extra = 3, cp = b & 0x07;
        } else {
            out.push_back(Replacement);
            ++i;
            continue;
        }
        bool ok = i + static_cast<size_t>(extra) < text.size();
        for (int k = 1; ok && k <= extra; ++k) {
            const auto c = static_cast<unsigned char>(text[i + k]);
            if ((c & 0xC0) != 0x80) ok = false;
            cp = (cp << 6) | (c & 0x3F);
        }
        // Overlong forms, surrogates and values past U+10FFFF are not code points.
        if (ok && ((extra == 2 && cp < 0x800) || (extra == 3 && (cp < 0x10000 || cp > 0x10FFFF)) ||
                   (cp >= 0xD800 && cp <= 0xDFFF)))
            ok = false;
        if (!ok) {
            out.push_back(Replacement);
            ++i;
            continue;
        }
        out.push_back(cp);
        i += 1 + extra;
    }
    return out;
}

// The White_Space property of Unicode (what "\s" matches in the publisher's regular expressions).
bool IsWhiteSpace(char32_t c) {
    return (c >= 0x09 && c <= 0x0D) || c == 0x20 || c == 0x85 || c == 0xA0 || c == 0x1680 ||
           (c >= 0x2000 && c <= 0x200A) || c == 0x2028 || c == 0x2029 || c == 0x202F || c == 0x205F || c == 0x3000;
}

// Simple per-code-point case folding for the scripts a name is likely to use; other code points stay.
char32_t FoldCase(char32_t c) {
    if (c >= U'A' && c <= U'Z') return c + 0x20;
    if ((c >= 0xC0 && c <= 0xDE) && c != 0xD7) return c + 0x20;  // Latin-1
    if (c == 0x178) return 0xFF;                                 // Ÿ
    // Capitals and small letters alternate in this block. Most capitals are even, U+0160 giving
    // U+0161, but in the oddPairs runs they are odd, U+0141 giving U+0142. U+0130 and U+0138 are
    // left out because, being even, they would turn into other letters.
    if (c >= 0x100 && c <= 0x17F && c != 0x130 && c != 0x131 && c != 0x138 && c != 0x149 && c != 0x17F) {
        const bool oddPairs = (c >= 0x139 && c <= 0x148) || (c >= 0x179 && c <= 0x17E);
        if (oddPairs) return (c % 2 == 1) ? c + 1 : c;
        return (c % 2 == 0) ? c + 1 : c;
    }
    if (c >= 0x391 && c <= 0x3A9 && c != 0x3A2) return c + 0x20;  // Greek
    if (c >= 0x410 && c <= 0x42F) return c + 0x20;                // Cyrillic
    if (c >= 0x400 && c <= 0x40F) return c + 0x50;
    if (c >= 0xFF21 && c <= 0xFF3A) return c + 0x20;  // full-width Latin, folded within its own width
    return c;
}

std::u32string Normalise(std::string_view text) {
    std::u32string out;
    for (char32_t c : DecodeUtf8(text))
        if (!IsWhiteSpace(c)) out.push_back(FoldCase(c));
    return out;
}

}  // namespace

void ForbiddenWords::LoadFromText(std::string_view text) {
    // Left in place, the mark would stick to the first word, as U+FEFF does not count as white
    // space here.
    if (text.substr(0, 3) == "\xEF\xBB\xBF") text.remove_prefix(3);  // a byte-order mark
    size_t start = 0;
    while (start <= text.size()) {
        size_t end = text.find('\n', start);
        if (end == std::string_view::npos) end = text.size();
        std::string_view line = text.substr(start, end - start);
        start = end + 1;
        if (line.empty() || line.substr(0, 2) == "--") continue;
        const std::string_view comma = "\xE3\x80\x81";  // U+3001
        size_t from = 0;
        while (from <= line.size()) {
            size_t at = line.find(comma, from);
            if (at == std::string_view::npos) at = line.size();
            std::u32string word = Normalise(line.substr(from, at - from));
            // An empty word is found in every name and would forbid them all. One arises from a
            // doubled comma or from a line holding just a carriage return.
            if (!word.empty()) words.insert(std::move(word));
            from = at + comma.size();
        }
    }
}

void ForbiddenWords::Load() {
    // While the set is still empty, after a missing resource for example, each check tries to load
    // again.
    if (!words.empty()) return;
    if (auto text = engine::Resources::TryLoadText(ResourcePath)) LoadFromText(*text);
}

bool ForbiddenWords::isForbidden(const std::string& word) {
    Load();
    if (word.empty()) return false;
    const std::u32string name = Normalise(word);
    return std::any_of(words.begin(), words.end(),
                       [&](const std::u32string& w) { return name.find(w) != std::u32string::npos; });
}

std::string ForbiddenWords::CheckedName(const std::string& name, const std::string& nameWhileForbiden) {
    return isForbidden(name) ? nameWhileForbiden : name;
}

}  // namespace Kesh
