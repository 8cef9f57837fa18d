#pragma once
// The pub's template "EnvironmentPub" from compact tables (bubble texts, bottle colours, the glass's
// layers, the straws, the phone) and the scripted player's moves for it.
#include <string>
#include <vector>

namespace PubContent {

constexpr int GlassLayers = 7;

void Register();                   // the template and the scripted player's moves
std::vector<std::string> Check();  // the configuration against the template; one line per fault

}  // namespace PubContent
