#pragma once
// A loaded scene: it owns its root nodes.
#include <memory>
#include <string>
#include <vector>

namespace engine {

class Node;

class Scene final {
public:
    explicit Scene(std::string name) : name(std::move(name)) {}
    ~Scene();
    const std::string& Name() const { return name; }
    std::vector<Node*> RootNodes() const;

private:
    friend class Node;
    friend class SceneManager;
    friend class Engine;
    std::string name;
    std::vector<std::unique_ptr<Node>> roots;
};

}  // namespace engine
