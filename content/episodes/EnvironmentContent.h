#pragma once
// What every environment shares in the scenes: the pooled completion effect "CompleteParticles" that
// the next button shows, and the environment templates built here (each episode's own content file
// registers its template and its scripted-player moves from its Register, called by Register below).
#include <string>
#include <vector>

namespace engine {
class Node;
}

namespace EnvironmentContent {

void Register();                          // templates; the content check's faults are logged
void AddToMainScene(engine::Node* root);  // after the pool manager exists
std::vector<std::string> Check();         // builds every environment template and checks it; one line per fault

}  // namespace EnvironmentContent
