#pragma once
// The summer's environment template "EnvironmentSummer", built from a compact table: the beach, the
// greeting bubble, the lemonade glass with its stand, its drinking spot and its bubble, the swim ring
// with its seat and the water spot that floats it (a mover), and the next button. The glass and the
// ring are connected: the episode arms them in turn. Registering it replaces the stand-in.
#include <string>
#include <vector>

namespace SummerContent {

inline constexpr const char* TemplateName = "EnvironmentSummer";

void Register();

}  // namespace SummerContent
