/*
 * Ties a graphic to its node's RectTransform: attaching the graphic makes sure there is one, and
 * the default hit test then relies on it.
 */
#include "engine/ui/graphics/Graphic.h"

#include "engine/core/Node.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

namespace engine {

bool Graphic::HitsScreenPoint(glm::vec2 screen) const { return GetRectTransform()->ContainsScreenPoint(screen); }

RectTransform* Graphic::GetRectTransform() const { return RectTransform::Of(GetNode()); }

Canvas* Graphic::GetCanvas() const { return GetNode()->GetComponentInParent<Canvas>(); }

void Graphic::OnAttached() { RectTransform::Of(GetNode()); }

}  // namespace engine
