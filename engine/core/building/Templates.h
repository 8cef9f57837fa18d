#pragma once
// Authored objects, as builder functions registered by name. Instantiate builds a fresh subtree.
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Node;

class Templates final {
public:
    using Builder = std::function<Node*(Node* parent)>;       // returns the new subtree's root
    static void Register(std::string name, Builder builder);  // a second registration replaces the first
    static bool Has(std::string_view name);
    static Builder Find(std::string_view name);                               // the registered builder, or an empty one
    static Node* Instantiate(std::string_view name, Node* parent = nullptr);  // unknown name: a log line and null
    static std::vector<std::string> Names();
};

}  // namespace engine
