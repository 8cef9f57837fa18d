#pragma once
// For each type that lookups ask for, the live components that are of it (the type itself or a
// subclass), kept from the moment a component is added to a node until it is freed. A type joins on its
// first lookup: the scenes are walked once, and from then on each arriving component is tested as it is
// added. The test is a dynamic_cast, run once per concrete class and queried type; its answer is kept.
// The lists are unordered and include components that are inactive or being destroyed: the lookup
// decides what counts.
#include <vector>

namespace engine {

class Component;

class TypeIndex final {
public:
    template <class T>
    static int SlotOf() {
        static const int slot = AddSlot([](const Component& c) { return dynamic_cast<const T*>(&c) != nullptr; });
        return slot;
    }
    static const std::vector<Component*>& Candidates(int slot);

    // Engine internal
    static void Added(Component& component);    // once it sits in its node's list, before any callback
    static void Removed(Component& component);  // from its destructor

private:
    using Test = bool (*)(const Component&);
    static int AddSlot(Test test);
};

}  // namespace engine
