#pragma once
// The skiing's environment template "EnvironmentSkiing" (its root is named as the ad layout expects,
// "9_Skiing Environment Base Variant(Clone)"), built from a compact table: the slope, the doll's holder
// and her end marker, "Interactable Elements" (a direct child of the camera place, hidden while the ad
// layout is on) with the cable car on its spline path and the trail, the end bubbles and the next
// button. Check() lists the table's faults; the build logs a missing "Interactable Elements".
#include <string>
#include <vector>

namespace SkiingContent {

inline constexpr const char* TemplateName = "EnvironmentSkiing";
inline constexpr const char* RootName = "9_Skiing Environment Base Variant(Clone)";

void Register();
std::vector<std::string> Check();  // empty when sound

}  // namespace SkiingContent
