#pragma once
// Prom night's template "EnvironmentPromNight" from a compact table: the three prom stages' bubbles,
// James and Sharon dressed from the boy's and girl friend's piece tables, the doll (her place is under
// her body, so she walks with it), and Jack the DJ with the slider knob under him (so the knob takes
// no drag before the dance), the drag plane and the party lights. Check() is the load check.
#include <string>
#include <vector>

namespace PromContent {

inline constexpr const char* TemplateName = "EnvironmentPromNight";

std::vector<std::string> Check();
void Register();

}  // namespace PromContent
