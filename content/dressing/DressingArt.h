#pragma once
// Small builders shared by the dressing content: sprites at a chosen world size (placeholder art is a
// 128-pixel square, so its pixels-per-unit is set to give that size; real art keeps its own), sprite
// nodes and box colliders.
#include <glm/vec3.hpp>
#include <string>

namespace engine {
class Node;
class SpriteRenderer;
class BoxCollider;
}  // namespace engine

namespace DressingArt {

void SizeSprite(const std::string& name, float worldSize);  // placeholder art only; the last size asked wins
engine::SpriteRenderer* AddSprite(engine::Node* parent, const std::string& nodeName, const std::string& sprite,
                                  float worldSize, int sortingOrder, glm::vec3 localPosition = glm::vec3(0));
engine::BoxCollider* AddBox(engine::Node* node, glm::vec3 size);

}  // namespace DressingArt
