#pragma once
// The park's environment template "EnvironmentPark", built from a compact table: the lawn and the pond,
// the duck with its swimming path, the greeting and the happy bubbles, the dog walk (its walker on the
// first of the dog's paths, the waddling rotator the dog rides on) and the next button. Check() lists
// the table's faults; the build logs a dog walk that is not under the park.
#include <string>
#include <vector>

namespace ParkContent {

inline constexpr const char* TemplateName = "EnvironmentPark";

void Register();
std::vector<std::string> Check();  // empty when sound

}  // namespace ParkContent
