#pragma once
// The home's template "EnvironmentHome" from a compact table: bubbles, the fireplace with its fire and
// sparks, the dog and its two jump spots, the gate with the knock texts, the girl (the doll's place is
// under her body), and James dressed from the boy's piece table. Check() is the load check.
#include <string>
#include <vector>

namespace HomeContent {

inline constexpr const char* TemplateName = "EnvironmentHome";

std::vector<std::string> Check();
void Register();

}  // namespace HomeContent
