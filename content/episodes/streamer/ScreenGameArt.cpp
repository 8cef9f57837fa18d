/*
 * Sets up a round burst of thirty confetti pieces under a game's view and returns it unplayed, so
 * the game holding the pointer decides when it goes off.
 */
#include "content/episodes/streamer/ScreenGameArt.h"

#include "engine/anim/ParticleSystem.h"

namespace ScreenGameArt {

engine::ParticleSystem* AddConfetti(engine::Node* view) {
    auto* confetti = engine::Node::Create("Confetti", view)->AddComponent<engine::ParticleSystem>();
    confetti->playOnAwake = false;
    confetti->bursts.push_back({0, 30});
    confetti->startSpeed = 3;
    confetti->startSize = 0.15f;
    confetti->shape = engine::ParticleShape::Circle;
    confetti->sortingOrder = ViewOrder + 6;
    return confetti;
}

}  // namespace ScreenGameArt
