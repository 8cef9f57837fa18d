#pragma once
// The streamer home's template "EnvironmentStreamerHome" (bubbles, the computer with the runner on its
// screen, the chat feed beside it) and the scripted player's moves for it.
#include <string>
#include <vector>

namespace StreamerHomeContent {

void Register();                   // the template, the runner's block and bubble templates, the moves
std::vector<std::string> Check();  // the runner's configuration; one line per fault

}  // namespace StreamerHomeContent
