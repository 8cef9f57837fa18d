#pragma once
// What the games on the streamer's computer screen (the runner and the arrows) are built from: the
// drawing orders above the screen, the result buttons and the confetti of a new best score.
#include <glm/vec3.hpp>
#include <string>

#include "content/dressing/DressingArt.h"
#include "engine/core/Node.h"
#include "engine/render/SpriteRenderer.h"

namespace engine {
class ParticleSystem;
}

namespace ScreenGameArt {

inline constexpr int ViewOrder = 60;  // above the computer's screen; a game's parts sort up from here
inline constexpr glm::vec3 ButtonSize{1.4f, 0.7f, 0.4f};

// A tappable button sprite of ButtonSize with its `Button` script, over the result panel.
template <class Button>
engine::Node* AddButton(engine::Node* parent, const std::string& name, const std::string& sprite, glm::vec3 at) {
    engine::Node* node = DressingArt::AddSprite(parent, name, sprite, ButtonSize.x, ViewOrder + 4, at)->GetNode();
    node->AddComponent<Button>();
    DressingArt::AddBox(node, ButtonSize);
    return node;
}

engine::ParticleSystem* AddConfetti(engine::Node* view);  // a burst the game plays, over its panels

}  // namespace ScreenGameArt
