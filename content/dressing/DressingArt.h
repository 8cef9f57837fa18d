#pragma once
// Small builders shared by the dressing content: sprites at a chosen world size (placeholder art is a
// 128-pixel square, so its pixels-per-unit is set to give that size; real art keeps its own), sprite
// nodes, world labels, box colliders and star bursts.
#include <glm/vec3.hpp>
#include <string>

namespace engine {
class Node;
class SpriteRenderer;
class BoxCollider;
class Text;
class ParticleSystem;
}  // namespace engine

namespace DressingArt {

void SizeSprite(const std::string& name, float worldSize);  // placeholder art only; the last size asked wins
engine::SpriteRenderer* AddSprite(engine::Node* parent, const std::string& nodeName, const std::string& sprite,
                                  float worldSize, int sortingOrder, glm::vec3 localPosition = glm::vec3(0));
// A label drawn in the world on its node, centred there on one line, sorted like a sprite of `sortingOrder`.
engine::Text* AddLabel(engine::Node* parent, const std::string& nodeName, const std::string& text, int sortingOrder,
                       glm::vec3 localPosition = glm::vec3(0));
engine::Text* AddLabel(engine::Node* node, const std::string& text, int sortingOrder);  // on an existing node
engine::BoxCollider* AddBox(engine::Node* node, glm::vec3 size);
// `count` stars in one burst of half a second, played when asked, sorted like a sprite of `sortingOrder`.
engine::ParticleSystem* AddStarBurst(engine::Node* parent, const std::string& nodeName, int count, int sortingOrder);

}  // namespace DressingArt
