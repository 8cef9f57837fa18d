#pragma once
// Everything the dog levels need in the game: the "StageDogSelection" template (three shelter dogs with
// their barks and grips, and a speech bubble), the "StageDogDressing" template (the dog's book with one
// wardrobe pair per dog), the "DressingDog" template (the three skins with their target sprites), the
// vet's environment, and in the main scene the dog's places. The dog levels' stage
// lists are checked when the main scene is built.
#include <glm/vec3.hpp>
#include <string>
#include <vector>

#include "framework/config/GameEnums.h"

namespace engine {
class Node;
}

namespace DogContent {

inline constexpr glm::vec3 DogDressingPlace{0, 3.2f, 0};         // where the dog is dressed
inline constexpr glm::vec3 DogOnDollOffset{2.1f, -1.6f, -0.4f};  // beside the dressing doll, in the park
inline constexpr float DogOnDollScale = 0.55f;
inline constexpr float PieceSize = 1.2f;

struct DogPieceSpec {
    eDogWardrobes Wardrobe;
    eDogClothTypes Slot;
    glm::vec3 OnDog;  // the target's local position on the dog
};

void Register();                          // templates
void AddToMainScene(engine::Node* root);  // after the level manager exists

const std::vector<DogPieceSpec>& Pieces();                 // the same for every dog
std::string PieceName(int dog, const DogPieceSpec& spec);  // "Dog<d>_<Wardrobe>_<Slot>", also its target's name

// Faults of a level's stage list for the dog stages, one line each; empty when it can be played.
std::vector<std::string> CheckStageList(eEnvironments environment, const std::vector<eStages>& stages);
std::vector<std::string> CheckConfig();  // every environment of the configuration asset

}  // namespace DogContent
