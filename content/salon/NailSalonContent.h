#pragma once
// The nail salon's environment template "EnvironmentNailSalon", built from compact tables: the first
// scene with the customer's table, the design scene with the customer's hand, the soap, the file, the
// book of nail designs and the completion button, and the photo shoot. Registering it replaces the
// stand-in environment of that name.
#include <string>
#include <vector>

namespace NailSalonContent {

inline constexpr int DesignSets = 6;  // two per design spread
inline constexpr int PagePairs = 4;   // 0 is the cleaning page, then three spreads of designs
inline constexpr const char* TemplateName = "EnvironmentNailSalon";

void Register();
std::vector<std::string> Check();  // faults of the tables (pages, sets, fingers); empty when sound

// Names of the built nodes, for tests and the scripted player
std::string PieceName(int set, int finger);  // "Nail 2 Ring"

}  // namespace NailSalonContent
