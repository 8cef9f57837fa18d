#pragma once
// Names of the game's enumerations, for the configuration asset, snapshot file names and log lines.
// An enum takes part by specialising EnumNames<E> with `static constexpr auto Names = NameTable(...)`,
// listed in value order starting at `First` (0 unless the specialisation says otherwise).
#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>

template <class E>
struct EnumNames;  // specialised next to each enum

// A name table as long as the names listed, so no size is counted by hand:
// `static constexpr auto Names = NameTable("Idle", "Walk");`
template <class... Name>
constexpr std::array<std::string_view, sizeof...(Name)> NameTable(Name... names) {
    return {std::string_view(names)...};
}

// Two tables one after the other, for an enum whose first values take another table's names.
template <std::size_t A, std::size_t B>
constexpr std::array<std::string_view, A + B> JoinNames(const std::array<std::string_view, A>& first,
                                                        const std::array<std::string_view, B>& rest) {
    std::array<std::string_view, A + B> all{};
    for (std::size_t i = 0; i < A; ++i) all[i] = first[i];
    for (std::size_t i = 0; i < B; ++i) all[A + i] = rest[i];
    return all;
}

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
