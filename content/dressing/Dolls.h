#pragma once
// The dolls: the "StageDollSelection" template (three candidates on paper backgrounds, each with its
// speech bubbles, paper-pull animators and carry grips) and the "DressingDoll" template made by the
// level manager for levels without a doll choice. A doll's first child holds her picture and the base
// her pieces go under.
#include <glm/vec3.hpp>
#include <memory>

namespace engine {
class AnimatorController;
class Node;
}  // namespace engine

namespace Dolls {

inline constexpr float DollSize = 5.2f;                // world units of a doll's picture
inline constexpr glm::vec3 DressingPlace{0, 3.6f, 0};  // where she is dressed
inline constexpr float CandidateSpacing = 3.5f;
inline constexpr float PaperPullSeconds = 0.6f;  // the paper pull clip; SetDollToOutfit at its end

void Register();

// The paper pull: one trigger ("Animate") into a clip of PaperPullSeconds that slides the node from
// `from` to `to` (local) and, when `eventName` is given, fires it near its end.
std::shared_ptr<const engine::AnimatorController> PaperPullController(const char* eventName, glm::vec3 from,
                                                                      glm::vec3 to);

}  // namespace Dolls
