#pragma once
// Scene helpers of the bridge.
#include <string_view>

namespace engine {
class Node;
}

namespace Zeph::Extend {

class Sys final {
public:
    Sys() = delete;
    // The direct child of that name, else the first match depth-first through the children; null if none.
    static engine::Node* FindChild(engine::Node* transform, std::string_view name);
};

}  // namespace Zeph::Extend
