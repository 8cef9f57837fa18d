#pragma once
// The second streamer home's template "EnvironmentStreamerHome2" (the computer with the arrow game on
// its screen, the bubbles over it, the phone) and the scripted player's moves for it.
#include <string>
#include <vector>

namespace StreamerHome2Content {

inline constexpr const char* ArrowTemplate = "StreamerGame2Arrow";

void Register();                   // the template, the arrow template, the moves
std::vector<std::string> Check();  // the arrow game's configuration; one line per fault

}  // namespace StreamerHome2Content
