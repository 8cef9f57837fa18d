/*
 * Small builders on top of EnvironmentKit::Place, plus a factory for one-trigger animator
 * controllers. They keep no state, and the particle system and the controller they return can
 * still be adjusted or shared by the caller.
 */
#include "content/episodes/EpisodeKit.h"

#include "engine/anim/AnimationClip.h"
#include "engine/anim/AnimatorController.h"

namespace EpisodeKit {

// The whole count is emitted at time 0 of a play. Order 55 keeps the particles above props (20)
// and just under bubbles (60). A caller wanting a running effect changes looping and playOnAwake
// on the result.
engine::ParticleSystem* AddParticles(engine::Node* parent, const std::string& name, const std::string& sprite,
                                     glm::vec3 position, int count) {
    auto* particles = EnvironmentKit::Place(parent, name, position)->AddComponent<engine::ParticleSystem>();
    particles->playOnAwake = false;
    particles->bursts.push_back({0, count});
    particles->startSpeed = 2;
    particles->startSize = 0.3f;
    particles->shape = engine::ParticleShape::Circle;
    particles->sprite = sprite;
    particles->sortingOrder = EnvironmentKit::BubbleOrder - 5;
    return particles;
}

engine::Node* AddPose(engine::Node* parent, const std::string& name, glm::vec3 position, glm::vec3 euler) {
    engine::Node* node = EnvironmentKit::Place(parent, name, position);
    node->SetLocalEulerAngles(euler);
    return node;
}

}  // namespace EpisodeKit

namespace EpisodeKit {

// `from` and `to` are local positions, not offsets, so `from` should equal the node's own place or
// it jumps when the clip starts. A null eventName adds no event.
std::shared_ptr<const engine::AnimatorController> TriggerClip(const std::string& trigger, float seconds, glm::vec3 from,
                                                              glm::vec3 to, const char* eventName) {
    auto clip = std::make_shared<engine::AnimationClip>(trigger, seconds, false);
    clip->Position("", {{0, from}, {seconds, to}});
    // Placed inside the clip rather than on its last instant: for 0.6 seconds it fires at 0.57.
    if (eventName) clip->AddEvent(seconds * 0.95f, eventName);
    auto rest = std::make_shared<engine::AnimationClip>("Rest", 1.0f, true);
    auto controller = std::make_shared<engine::AnimatorController>();
    // The trigger's name also names the state and the clip. No transition leads back to Rest, so
    // the controller does not return the node to `from`.
    controller->AddParameter(trigger, engine::AnimatorParameterType::Trigger)
        .AddState("Rest", rest)
        .AddState(trigger, clip)
        .AddAnyStateTransition({trigger, {{engine::AnimatorConditionMode::If, trigger, 0}}, false, 1});
    return controller;
}

}  // namespace EpisodeKit
