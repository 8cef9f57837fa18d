#pragma once
// Everything the doll selection and dressing stages need in the game: their templates (the selection
// and dressing stages, the dressing doll, the wardrobes, the pooled back copies, puffs and lock markers)
// and, in the main scene, the hands, the drag plane, the cheer label and the doll's dressing place.
namespace engine {
class Node;
}

namespace DressingContent {

inline constexpr int DragLayer = 8;  // the physics layer of the drag plane (Game.DragLayer is its mask)

void Register();                          // templates; the content check's errors are logged
void AddToMainScene(engine::Node* root);  // after the level manager and the pool manager exist

}  // namespace DressingContent
