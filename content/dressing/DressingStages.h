#pragma once
// The "StageDressing" template: the target container on the doll's place, the environment hint, and
// the two-page wardrobe book (pages, spine, turning leaf with its two faces, hints and the in-scene
// next button). The book lies below the doll.
#include <glm/vec3.hpp>

namespace DressingStages {

inline constexpr glm::vec3 BookPlace{0, -4.4f, 0};
inline constexpr float PageWidth = 5.2f;

void Register();

}  // namespace DressingStages
