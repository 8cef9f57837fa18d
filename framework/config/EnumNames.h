#pragma once
// Names of the game's enumerations, for the configuration asset, snapshot file names and log lines.
// An enum takes part by specialising EnumNames<E> with `static constexpr std::array<std::string_view, N> Names`,
// listed in value order starting at `First` (0 unless the specialisation says otherwise).
#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>

template <class E>
struct EnumNames;  // specialised next to each enum

template <class E>
concept NamedEnum = std::is_enum_v<E> && requires {
    EnumNames<E>::Names;
};

template <NamedEnum E>
constexpr int EnumFirst() {
    if constexpr (requires { EnumNames<E>::First; })
        return EnumNames<E>::First;
    else
        return 0;
}

template <NamedEnum E>
constexpr int EnumCount() {
    return static_cast<int>(EnumNames<E>::Names.size());
}

// The value's name; its decimal text when it has no name.
template <NamedEnum E>
std::string EnumName(E value) {
    int index = static_cast<int>(value) - EnumFirst<E>();
    if (index >= 0 && index < EnumCount<E>()) return std::string(EnumNames<E>::Names[index]);
    return std::to_string(static_cast<int>(value));
}

template <NamedEnum E>
std::optional<E> ParseEnum(std::string_view name) {
    for (int i = 0; i < EnumCount<E>(); ++i)
        if (EnumNames<E>::Names[i] == name) return static_cast<E>(i + EnumFirst<E>());
    return std::nullopt;
}

template <NamedEnum E>
constexpr bool IsDefinedEnum(int value) {
    return value >= EnumFirst<E>() && value < EnumFirst<E>() + EnumCount<E>();
}
