#pragma once
// The amusement park's template "EnvironmentAmusementPark" (the carousel, the duck shooting gallery
// with its tracks, starter, decoys and prize bear, the photo cutout boards with the two figures, and
// the park's own next button), the duck template, and the scripted player's moves for it.
#include <string>
#include <vector>

namespace AmusementParkContent {

inline constexpr const char* DuckTemplate = "AmusementParkDuck";
inline constexpr const char* RootName = "31_AmusementPark Environment Base Variant(Clone)";  // the ad layout's test

void Register();                   // the templates and the moves
std::vector<std::string> Check();  // the duck game's configuration and the park's template; one line per fault

}  // namespace AmusementParkContent
