/*
 * Destroys the roots here, where Node is complete, and lists them without ownership.
 */
#include "engine/core/Scene.h"

#include "engine/core/Node.h"

namespace engine {

Scene::~Scene() = default;

std::vector<Node*> Scene::RootNodes() const {
    std::vector<Node*> out;
    for (auto& r : roots) out.push_back(r.get());
    return out;
}

}  // namespace engine
