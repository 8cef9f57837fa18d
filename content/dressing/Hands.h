#pragma once
// The two animated hands of the main scene: the hand controller, each hand's pivot, rest pose and
// animator with the clips whose events drive the fetches ("Holded" at the hold, "ResetHand" at the end
// of the release).
#include <memory>

namespace engine {
class Node;
class AnimatorController;
}  // namespace engine

namespace Hands {

inline constexpr float HoldEventSeconds = 0.25f;    // into the hold clip
inline constexpr float SelectEventSeconds = 0.15f;  // into the tap clip
inline constexpr float ReleaseSeconds = 0.3f;       // length of the release clip; ResetHand at its end

std::shared_ptr<const engine::AnimatorController> HandAnimatorController();
engine::Node* AddToMainScene(engine::Node* root);  // the "HandController" node

}  // namespace Hands
