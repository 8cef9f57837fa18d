#pragma once
// The interactions that ask for both a sound and a haptic pulse. eSFXTypes and eHaptics give them these
// names and the numbers 0 to 11 first, so one number plays both (SnapPiece's feedback does).
#include "framework/config/EnumNames.h"

inline constexpr auto FeedbackNames =
    NameTable("ButtonTap", "DollBackPulled", "DollSelect", "StageComplete", "ClothTap", "ClothPulled",
              "ClothStartToPlace", "ClothPlaced", "PageTurn", "FrecklesCleaned", "MakeupCleaned", "BrushShaking");
