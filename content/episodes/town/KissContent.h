#pragma once
// The kiss meter's template "EnvironmentKissRobert" from a compact table: the doll (her place is under
// her seat, so she leans with it) and Robert on the bench with their kissing markers, the two bubble
// spawners and the star trail between them, the meter with its blocks, the hearts and the sparkles that
// follow the fill, and the phone message. Check() is the load check.
#include <string>
#include <vector>

class EnvironmentKissRobert;

namespace KissContent {

inline constexpr const char* TemplateName = "EnvironmentKissRobert";

std::vector<std::string> Check();                                       // the template, built unplayed
std::vector<std::string> CheckKiss(const EnvironmentKissRobert& kiss);  // one line per fault
void Register();

}  // namespace KissContent
