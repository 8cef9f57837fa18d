/*
 * Small factories that create a node, place it through Rect or Stretch, and add the components it
 * needs. Button builds on Image, and Image and Label build on Rect, so a change to Rect moves
 * everything placed with an anchor. The returned pointers are for further set-up.
 */
#include "framework/core/UiKit.h"

#include "engine/core/Node.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/graphics/Text.h"
#include "framework/buttons/ExtendedButton.h"

using engine::Node;

namespace UiKit {

engine::RectTransform* Rect(Node* node, glm::vec2 anchor, glm::vec2 position, glm::vec2 size) {
    auto* rect = engine::RectTransform::Of(node);
    // With both anchors at one point the size delta is the size itself: {500, 90} stays 500 by 90
    // whatever the parent measures.
    rect->SetAnchors(anchor, anchor);
    rect->SetSizeDelta(size);
    rect->SetAnchoredPosition(position);
    return rect;
}

Node* Stretched(const std::string& name, Node* parent) {
    Node* node = Node::Create(name, parent);
    engine::RectTransform::Of(node)->Stretch();
    return node;
}

engine::Image* Image(const std::string& name, Node* parent, glm::vec2 anchor, glm::vec2 position, glm::vec2 size,
                     const std::string& sprite, bool raycast) {
    Node* node = Node::Create(name, parent);
    Rect(node, anchor, position, size);
    auto* image = node->AddComponent<engine::Image>();
    image->SetSprite(sprite);
    image->SetRaycastTarget(raycast);
    return image;
}

engine::Text* Label(const std::string& name, Node* parent, glm::vec2 position, glm::vec2 size, int fontSize,
                    const std::string& text) {
    Node* node = Node::Create(name, parent);
    Rect(node, Centre, position, size);
    auto* label = node->AddComponent<engine::Text>(text);
    label->SetFontSize(fontSize);
    label->SetAlignment(engine::TextAnchor::MiddleCenter);
    return label;
}

TulvoSDK::ExtendedButton* Button(const std::string& name, Node* parent, glm::vec2 anchor, glm::vec2 position,
                                 glm::vec2 size, const std::string& sprite) {
    // Raycast is on because the button sits on the image's own node and gets its presses through
    // that image.
    auto* image = Image(name, parent, anchor, position, size, sprite, true);
    return image->GetNode()->AddComponent<TulvoSDK::ExtendedButton>();
}

}  // namespace UiKit
