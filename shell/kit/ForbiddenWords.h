#pragma once
// Tells whether a name contains a forbidden word. The list is the text resource "ForbiddenWords.txt":
// one or more words a line, split at the ideographic comma "、"; empty lines and lines beginning with
// "--" are skipped. Words and names are compared as Unicode code points after removing every white-space
// character (U+3000 and U+00A0 included) and folding the case of each code point; full-width letters
// stay distinct from ASCII ones (no width folding). Text that is not valid UTF-8 reads its bad bytes as
// U+FFFD.
#include <set>
#include <string>
#include <string_view>

namespace Kesh {

class ForbiddenWords final {
public:
    static constexpr const char* ResourcePath = "ForbiddenWords.txt";

    // Loading
    static void Load();                               // from the resource, once (while the set is empty)
    static void LoadFromText(std::string_view text);  // adds the words of a list text
    static const std::set<std::u32string>& Words() { return words; }

    // Checking
    static bool isForbidden(const std::string& word);
    static std::string CheckedName(const std::string& name, const std::string& nameWhileForbiden);

    static void ResetForTests() { words.clear(); }

private:
    static inline std::set<std::u32string> words;  // white space removed, case folded
};

}  // namespace Kesh
