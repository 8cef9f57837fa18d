#pragma once
// The effects the game asks for by name. eSFXTypes 0 to 11 are the FeedbackNames, shared with eHaptics.
#include "framework/audio/FeedbackNames.h"
#include "framework/config/EnumNames.h"

enum class eSFXTypes {
    ButtonTap = 0,
    DollBackPulled = 1,
    DollSelect = 2,
    StageComplete = 3,
    ClothTap = 4,
    ClothPulled = 5,
    ClothStartToPlace = 6,
    ClothPlaced = 7,
    PageTurn = 8,
    FrecklesCleaned = 9,
    MakeupCleaned = 10,
    BrushShaking = 11,
    Flash = 12,
    StarsAppear = 13,
    StarsMoved = 14,
    DogBark = 15,
    DollMove = 16,
};
static_assert(static_cast<int>(eSFXTypes::BrushShaking) + 1 == FeedbackNames.size());  // the shared values come first
template <>
struct EnumNames<eSFXTypes> {
    static constexpr auto Names =
        JoinNames(FeedbackNames, NameTable("Flash", "StarsAppear", "StarsMoved", "DogBark", "DollMove"));
};

// The Halloween environment's own effects.
enum class eHalloweenSFX { DoorOpen = 0, Knock = 1, Ghost = 2 };
template <>
struct EnumNames<eHalloweenSFX> {
    static constexpr auto Names = NameTable("DoorOpen", "Knock", "Ghost");
};

// The summer environment's own effects.
enum class eSummerSFX { Drink = 0 };
template <>
struct EnumNames<eSummerSFX> {
    static constexpr auto Names = NameTable("Drink");
};
