/*
 * Finds a descendant by name: a node's own children are checked before any branch is entered, and
 * the starting node is never matched.
 */
#include "bridge/extend/Sys.h"

#include "engine/core/Node.h"

namespace Zeph::Extend {

engine::Node* Sys::FindChild(engine::Node* transform, std::string_view name) {
    if (!transform) return nullptr;
    if (auto* direct = transform->FindChild(name)) return direct;
    for (const auto& child : transform->Children())
        if (auto* found = FindChild(child.get(), name)) return found;
    return nullptr;
}

}  // namespace Zeph::Extend
