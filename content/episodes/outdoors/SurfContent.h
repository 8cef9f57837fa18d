#pragma once
// The surfboard rental's template "EnvironmentRentSurfboard", the surfing's "EnvironmentSurfing" and the
// surfing level's "BeachClothesHandler", each from a compact table.
//   Rental: bubbles, the boy (a walker dressed from the boy's piece table, tappable once the panel has
//   gone), the rack with its boards, their target and the travelling hint; every prop is connected.
//   Surfing: bubbles, the wave animator (off until the bubbles end), the riding figure with the rented
//   board (the carried doll stands on it), bobbing parts.
//   BeachClothesHandler: one outfit object per piece of the rental's wardrobe, named like the piece.
// Check() is the load check (boards against Surfboards, connected props, the rider and its doll place).
#include <string>
#include <vector>

namespace SurfContent {

inline constexpr const char* RentalTemplate = "EnvironmentRentSurfboard";
inline constexpr const char* SurfingTemplate = "EnvironmentSurfing";
inline constexpr const char* BeachClothesTemplate = "BeachClothesHandler";

std::vector<std::string> Check();
void Register();  // the three templates and the scripted player's moves of both episodes

}  // namespace SurfContent
