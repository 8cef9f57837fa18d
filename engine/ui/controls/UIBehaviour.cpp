/*
 * Gives a control its node's RectTransform, which attaching the control makes sure exists.
 */
#include "engine/ui/controls/UIBehaviour.h"

#include "engine/core/Node.h"
#include "engine/ui/RectTransform.h"

namespace engine {

RectTransform* UIBehaviour::GetRectTransform() const { return RectTransform::Of(GetNode()); }

void UIBehaviour::OnAttached() { RectTransform::Of(GetNode()); }

}  // namespace engine
