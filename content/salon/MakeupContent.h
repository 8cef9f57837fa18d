#pragma once
// The makeup stage's authored objects, registered as templates: "StageMakeup" (the tray, the five-page
// book with its swatches, brushes, lipsticks, lens and eyelash pieces, the sponge and the wipe, their
// reset zones, the lock covers, the drag plane and the next button), "MakeupTargets" (the face targets
// and freckles that go on a doll, under the doll's node at FaceOffset) and "UnlockScreen" (the reveal).
#include <glm/vec3.hpp>

namespace engine {
class Node;
}

namespace MakeupContent {

inline constexpr glm::vec3 FaceOffset{0, 1.7f, -0.05f};  // the face targets' place on a doll's root
inline constexpr float FaceScale = 0.5f;

void Register();                                   // the three templates (replaces a placeholder "StageMakeup")
void AddToMainScene(engine::Node* root);           // the Unlocker
engine::Node* AddFaceTargets(engine::Node* doll);  // "MakeupTargets" under the doll, hidden until makeup

}  // namespace MakeupContent
