/*
 * Keeps builders in a map keyed by name and runs them inside a build scope, so a subtree's
 * behaviours wake only after its builder has returned.
 */
#include "engine/core/building/Templates.h"

#include <map>

#include "engine/core/Node.h"
#include "engine/core/building/BuildScope.h"
#include "engine/core/common/Log.h"

namespace engine {

namespace {
// Built on first use, so a registration made during static initialisation finds a live map.
std::map<std::string, Templates::Builder, std::less<>>& Registry() {
    static std::map<std::string, Templates::Builder, std::less<>> registry;
    return registry;
}
}  // namespace

void Templates::Register(std::string name, Builder builder) { Registry()[std::move(name)] = std::move(builder); }

bool Templates::Has(std::string_view name) { return Registry().find(name) != Registry().end(); }

Templates::Builder Templates::Find(std::string_view name) {
    auto it = Registry().find(name);
    return it == Registry().end() ? Builder{} : it->second;
}

Node* Templates::Instantiate(std::string_view name, Node* parent) {
    auto it = Registry().find(name);
    if (it == Registry().end()) {
        Log::Error("Templates: no template named \"" + std::string(name) + "\"");
        return nullptr;
    }
    // Closing the scope can run Awake, which may destroy the new root; the handle then yields null
    // where a raw pointer would dangle.
    Handle<Node> result;
    {
        BuildScope scope;
        result = it->second(parent);
    }
    return result.Get();
}

std::vector<std::string> Templates::Names() {
    std::vector<std::string> out;
    for (auto& [k, v] : Registry()) out.push_back(k);
    return out;
}

}  // namespace engine
