/*
 * Gives a mask's node the rectangle it clips to.
 */
#include "engine/ui/Mask.h"

#include "engine/ui/RectTransform.h"

namespace engine {

void Mask::OnAttached() { RectTransform::Of(GetNode()); }

}  // namespace engine
