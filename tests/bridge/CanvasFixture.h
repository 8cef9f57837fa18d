#pragma once
// A root canvas (reference 1080x1920, matching width) and boxes placed by their pivot, for the
// rectangle forms of the ad and core managers.
#include <glm/vec2.hpp>
#include <string>

#include "engine/core/Node.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

namespace bridgetest {

inline engine::Node* MakeCanvas(const std::string& name = "Canvas") {
    auto* node = engine::Node::Create(name);
    node->AddComponent<engine::Canvas>();
    return node;
}

// A box anchored at the parent's centre: pivot (centre) offset by position, in canvas units.
inline engine::RectTransform* MakeBox(engine::Node* parent, glm::vec2 size, glm::vec2 position,
                                      const std::string& name = "Box") {
    auto* rect = engine::RectTransform::Of(engine::Node::Create(name, parent));
    rect->SetSizeDelta(size);
    rect->SetAnchoredPosition(position);
    return rect;
}

}  // namespace bridgetest
