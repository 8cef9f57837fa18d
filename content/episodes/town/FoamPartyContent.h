#pragma once
// The foam party's template "EnvironmentFoamParty" from a compact table: the three bubble spawners, the
// boy who walks in (he dances on "Boy Dance", turned (90, 0, 0) with his look upright inside it, so the
// sway of the dance turns him on screen), Amy, the foam machine with its sprays and foam pictures, and
// Jack the DJ with the slider knob under him and the party lights. Check() is the load check.
#include <string>
#include <vector>

class EnvironmentFoamParty;

namespace FoamPartyContent {

inline constexpr const char* TemplateName = "EnvironmentFoamParty";

std::vector<std::string> Check();                                        // the template, built unplayed
std::vector<std::string> CheckParty(const EnvironmentFoamParty& party);  // one line per fault
void Register();

}  // namespace FoamPartyContent
