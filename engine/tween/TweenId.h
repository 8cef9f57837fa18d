#pragma once
// The id a tween is grouped under for kill, pause and lookup: an int or a string, or none.
#include <string>
#include <string_view>
#include <variant>

namespace engine {

class TweenId final {
public:
    TweenId() = default;
    TweenId(int value) : value(value) {}  // NOLINT: ids are written as plain ints and strings
    TweenId(const char* value) : value(std::string(value ? value : "")) {}  // NOLINT
    TweenId(std::string value) : value(std::move(value)) {}                 // NOLINT
    TweenId(std::string_view value) : value(std::string(value)) {}          // NOLINT

    bool IsSet() const { return !std::holds_alternative<std::monostate>(value); }
    bool IsInt() const { return std::holds_alternative<int>(value); }
    bool IsString() const { return std::holds_alternative<std::string>(value); }
    int AsInt() const { return IsInt() ? std::get<int>(value) : 0; }
    std::string ToString() const {  // for log lines
        if (IsInt()) return std::to_string(std::get<int>(value));
        if (IsString()) return "\"" + std::get<std::string>(value) + "\"";
        return "(none)";
    }

    // The int 7 and the string "7" are different ids; an unset id matches nothing but another unset id.
    friend bool operator==(const TweenId& a, const TweenId& b) { return a.value == b.value; }

private:
    std::variant<std::monostate, int, std::string> value;
};

}  // namespace engine
