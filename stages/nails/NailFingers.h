#pragma once
// The five fingers of the salon's hand, in the order of the hand's finger targets.
#include "framework/config/EnumNames.h"

enum class eFingers { Thumb = 0, Index = 1, Middle = 2, Ring = 3, Little = 4 };

template <>
struct EnumNames<eFingers> {
    static constexpr auto Names = NameTable("Thumb", "Index", "Middle", "Ring", "Little");
};
