#pragma once
// The templates of the busier late episodes, from compact tables: Halloween's haunted house, the
// birthday party with its gifts and greeting texts, and the sad home with its paper pull
// ("EnvironmentHomeDepression"). Registering them replaces the stand-ins and the scripted player's moves.
#include <string>
#include <vector>

namespace LateEpisodes {

void Register();
std::vector<std::string> Check();  // the gift arrays, the greeting texts and the clips' events; one line per fault

}  // namespace LateEpisodes
