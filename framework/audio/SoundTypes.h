#pragma once
// The effects the game asks for by name. eSFXTypes 0 to 11 share names and numbers with eHaptics.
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
template <>
struct EnumNames<eSFXTypes> {
    static constexpr std::array<std::string_view, 17> Names = {
        "ButtonTap",     "DollBackPulled",    "DollSelect",  "StageComplete", "ClothTap",
        "ClothPulled",   "ClothStartToPlace", "ClothPlaced", "PageTurn",      "FrecklesCleaned",
        "MakeupCleaned", "BrushShaking",      "Flash",       "StarsAppear",   "StarsMoved",
        "DogBark",       "DollMove"};
};

// The Halloween environment's own effects.
enum class eHalloweenSFX { DoorOpen = 0, Knock = 1, Ghost = 2 };
template <>
struct EnumNames<eHalloweenSFX> {
    static constexpr std::array<std::string_view, 3> Names = {"DoorOpen", "Knock", "Ghost"};
};

// The summer environment's own effects.
enum class eSummerSFX { Drink = 0 };
template <>
struct EnumNames<eSummerSFX> {
    static constexpr std::array<std::string_view, 1> Names = {"Drink"};
};
