#pragma once
// Finding children by name, depth first.
#include <string>
#include <string_view>
#include <type_traits>

#include "engine/core/Node.h"
#include "engine/core/common/Log.h"

namespace TulvoSDK {

class ExtensionMethods final {
public:
    // A direct child by name first; otherwise each child in order, searched the same way. Null when absent.
    static engine::Node* FindDeepChild(const engine::Node* aParent, std::string_view aName) {
        if (!aParent) return nullptr;
        if (auto* direct = aParent->FindChild(aName)) return direct;
        for (const auto& child : aParent->Children())
            if (auto* found = FindDeepChild(child.get(), aName)) return found;
        return nullptr;
    }

    // The node itself when T is Node, else its component of type T; a miss is logged.
    template <class T>
    static T* FindDeepChild(const engine::Node* aParent, std::string_view aName) {
        T* result = nullptr;
        if (auto* node = FindDeepChild(aParent, aName)) {
            if constexpr (std::is_same_v<T, engine::Node>)
                result = node;
            else
                result = node->GetComponent<T>();
        }
        if (!result)
            engine::Log::Error("FindDeepChild didn't find: '" + std::string(aName) + "' '" +
                               (aParent ? aParent->Name() : std::string()) + "'");
        return result;
    }
};

}  // namespace TulvoSDK
