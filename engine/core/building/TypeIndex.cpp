#include "engine/core/building/TypeIndex.h"

#include <algorithm>
#include <functional>
#include <typeindex>
#include <unordered_map>

#include "engine/core/Node.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"

namespace engine {

// Which slots one concrete class belongs to, tested against the first `checked` slots so far.
struct TypeIndexEntry {
    std::vector<int> slots;
    size_t checked = 0;
};

namespace {

struct Slot {
    bool (*test)(const Component&);
    std::vector<Component*> candidates;
};

// Components can outlive the index at the process's exit (static scenes go after it); they then skip it.
constinit bool indexGone = false;

struct State {
    std::vector<Slot> slots;
    std::unordered_map<std::type_index, TypeIndexEntry> entries;  // node-based: entries keep their address
    ~State() { indexGone = true; }
};

State& S() {
    static State s;
    return s;
}

void Extend(TypeIndexEntry& entry, const Component& component) {
    auto& slots = S().slots;
    for (; entry.checked < slots.size(); ++entry.checked)
        if (slots[entry.checked].test(component)) entry.slots.push_back(static_cast<int>(entry.checked));
}

// Every node of both scenes, those being destroyed too: they stay candidates until freed.
void ForEachComponent(Node& node, const std::function<void(Component&)>& fn) {
    for (auto& c : node.Components()) fn(*c);
    for (auto& child : node.Children()) ForEachComponent(*child, fn);
}

}  // namespace

int TypeIndex::AddSlot(Test test) {
    auto& s = S();
    int id = static_cast<int>(s.slots.size());
    s.slots.push_back({test, {}});
    auto add = [&](Component& c) {
        if (!c.typeEntry) return;
        Extend(*c.typeEntry, c);
        if (!c.typeEntry->slots.empty() && c.typeEntry->slots.back() == id) s.slots[id].candidates.push_back(&c);
    };
    for (Scene* scene : {SceneManager::ActiveScene(), SceneManager::PersistentScene()})
        for (auto* root : scene->RootNodes()) ForEachComponent(*root, add);
    return id;
}

const std::vector<Component*>& TypeIndex::Candidates(int slot) { return S().slots[slot].candidates; }

void TypeIndex::Added(Component& component) {
    auto& s = S();
    TypeIndexEntry& entry = s.entries[std::type_index(typeid(component))];
    component.typeEntry = &entry;
    Extend(entry, component);
    for (int slot : entry.slots) s.slots[slot].candidates.push_back(&component);
}

void TypeIndex::Removed(Component& component) {
    if (!component.typeEntry || indexGone) return;
    auto& s = S();
    for (int slot : component.typeEntry->slots) {
        auto& list = s.slots[slot].candidates;
        auto it = std::find(list.begin(), list.end(), &component);
        if (it == list.end()) continue;
        *it = list.back();
        list.pop_back();
    }
    component.typeEntry = nullptr;
}

}  // namespace engine
