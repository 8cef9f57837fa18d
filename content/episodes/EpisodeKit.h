#pragma once
// What the short and the late episodes' templates share beyond EnvironmentKit: where the doll, the next
// button and the bubbles stand (in the root's space; the environment camera frames about 10.8 x 19.2
// units around each camera stand), the root with its places and its backdrop, a particle effect that
// waits to be played, and a figure standing at a pose.
#include <glm/vec3.hpp>
#include <memory>
#include <string>

#include "content/episodes/EnvironmentKit.h"
#include "engine/anim/ParticleSystem.h"
#include "engine/core/Node.h"

namespace EpisodeKit {

inline constexpr glm::vec3 DollPos{-1.5f, -1, -0.5f};
inline constexpr glm::vec3 NextButtonPos{2.6f, -6, -1};
inline constexpr glm::vec3 BubblesPos{-1.5f, 3.6f, -1.2f};
inline constexpr float BackdropSize = 12;

template <class T>
T* Root(engine::Node* parent, const std::string& name, const std::string& backdrop) {
    engine::Node* root = engine::Node::Create(name, parent);
    auto* environment = root->AddComponent<T>();
    EnvironmentKit::AddPlaces(*environment, DollPos);
    EnvironmentKit::AddSprite(environment->CameraTargetPos.Get(), "Backdrop", backdrop, BackdropSize,
                              EnvironmentKit::BackdropOrder, {0, 0, 1});
    return environment;
}

// A burst of `count` particles at `position`, played by the script.
engine::ParticleSystem* AddParticles(engine::Node* parent, const std::string& name, const std::string& sprite,
                                     glm::vec3 position, int count = 20);

// A node at `position` turned by `euler` degrees (local).
engine::Node* AddPose(engine::Node* parent, const std::string& name, glm::vec3 position,
                      glm::vec3 euler = glm::vec3(0));

}  // namespace EpisodeKit

namespace engine {
class AnimatorController;
}

namespace EpisodeKit {

// One trigger into a clip of `seconds` that moves the animator's node from `from` to `to` (local) and,
// when `eventName` is given, fires it near its end; the node rests where it is until then.
std::shared_ptr<const engine::AnimatorController> TriggerClip(const std::string& trigger, float seconds, glm::vec3 from,
                                                              glm::vec3 to, const char* eventName = nullptr);

}  // namespace EpisodeKit
