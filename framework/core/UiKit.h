#pragma once
// Builders for interface nodes: a rectangle anchored at one point of its parent's, a stretched node,
// and images, centred labels and image buttons on anchored rectangles. Positions and sizes are canvas
// units; a position is the pivot's offset from the anchor point.
#include <glm/vec2.hpp>
#include <string>

namespace engine {
class Image;
class Node;
class RectTransform;
class Text;
}  // namespace engine

namespace TulvoSDK {
class ExtendedButton;
}

namespace UiKit {

constexpr glm::vec2 Centre{0.5f, 0.5f};

engine::RectTransform* Rect(engine::Node* node, glm::vec2 anchor, glm::vec2 position, glm::vec2 size);
engine::Node* Stretched(const std::string& name, engine::Node* parent);  // fills the parent

// An image of `sprite`; it takes presses only when `raycast` is set.
engine::Image* Image(const std::string& name, engine::Node* parent, glm::vec2 anchor, glm::vec2 position,
                     glm::vec2 size, const std::string& sprite, bool raycast = false);
// A label centred on its rectangle (anchored at the parent's centre).
engine::Text* Label(const std::string& name, engine::Node* parent, glm::vec2 position, glm::vec2 size, int fontSize,
                    const std::string& text);
// An image of `sprite` that takes presses, with its button.
TulvoSDK::ExtendedButton* Button(const std::string& name, engine::Node* parent, glm::vec2 anchor, glm::vec2 position,
                                 glm::vec2 size, const std::string& sprite);

}  // namespace UiKit
