/*
 * On destruction, marks the hierarchy changed and tells TypeIndex the component is gone.
 */
#include "engine/core/Component.h"

#include "engine/core/Node.h"
#include "engine/core/building/TypeIndex.h"

namespace engine {

Component::~Component() {
    Node::MarkHierarchyChanged();
    TypeIndex::Removed(*this);
}

}  // namespace engine
