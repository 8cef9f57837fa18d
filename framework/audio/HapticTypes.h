#pragma once
// The interactions that ask for a haptic pulse, and the pattern kinds the haptics service plays.
// eHaptics 0 to 11 are the FeedbackNames, shared with eSFXTypes.
#include "framework/audio/FeedbackNames.h"
#include "framework/config/EnumNames.h"

enum class eHaptics {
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
    InteractionTap = 12,
    DogSelect = 13,
};
static_assert(static_cast<int>(eHaptics::BrushShaking) + 1 == FeedbackNames.size());  // the shared values come first
template <>
struct EnumNames<eHaptics> {
    static constexpr auto Names = JoinNames(FeedbackNames, NameTable("InteractionTap", "DogSelect"));
};

// Pattern kinds of the haptics service, in its order.
enum class HapticTypes {
    Selection = 0,
    Success = 1,
    Warning = 2,
    Failure = 3,
    LightImpact = 4,
    MediumImpact = 5,
    HeavyImpact = 6,
    RigidImpact = 7,
    SoftImpact = 8,
    None = 9,
};
template <>
struct EnumNames<HapticTypes> {
    static constexpr auto Names = NameTable("Selection", "Success", "Warning", "Failure", "LightImpact", "MediumImpact",
                                            "HeavyImpact", "RigidImpact", "SoftImpact", "None");
};
