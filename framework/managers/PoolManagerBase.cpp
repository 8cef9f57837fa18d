/*
 * Lends out nodes by pool type and takes them back, so they are reused instead of instantiated
 * each time. At wake the lists are read from holders already in the scene or, failing that, filled
 * by building holders and copies. Dequeue moves a node from the available list to the active one
 * and makes a copy when none is left; Queue does the reverse, and a game reset queues all active
 * nodes. The lists hold handles, since a pooled node can be destroyed while still listed.
 */
#include "framework/managers/PoolManagerBase.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/core/building/Templates.h"
#include "engine/core/common/Log.h"
#include "engine/platform/Random.h"
#include "framework/core/ExtensionMethods.h"
#include "framework/managers/GameManagerBase.h"
#include "framework/managers/PoolManager.h"

namespace TulvoSDK {

namespace {

// Removes handles whose node is gone or already marked for destruction, so that a draw cannot pick
// one.
void DropDead(std::vector<engine::Handle<engine::Node>>& list) {
    std::erase_if(list, [](const engine::Handle<engine::Node>& h) { return !h || h->IsDestroying(); });
}

}  // namespace

void PoolManagerBase::OnAwakeEvent() {
    // The scene counts as prebaked when the holder has as many children as there are defined
    // types, for example 6 children for 6 types; only the number is compared. An empty definition
    // takes the same path, as there is nothing to build.
    bool prebaked =
        PoolItemsDefinition.empty() || (PoolHolder && PoolHolder->ChildCount() == PoolItemsDefinition.size());
    if (prebaked) {
        ClearLists();
        RebuildLists();
    } else {
        Prebake();
    }
}

void PoolManagerBase::OnEnable() {
    gameReset = GameManagerBase::OnGameReset.Subscribe([h = engine::Handle<PoolManagerBase>(this)] {
        if (h) h->OnCoreLoop_Reset();
    });
}

void PoolManagerBase::OnDisable() { gameReset = {}; }

void PoolManagerBase::ClearLists() {
    ActiveObjects.clear();
    AvailableObjects.clear();
    for (const auto& [type, config] : PoolItemsDefinition) {
        ActiveObjects[type] = SceneObjectList();
        AvailableObjects[type] = SceneObjectList();
    }
}

void PoolManagerBase::RebuildLists() {
    PoolHolderType.clear();
    for (const auto& [type, config] : PoolItemsDefinition) {
        engine::Node* holder = ExtensionMethods::FindDeepChild(PoolHolder.Get(), EnumName(type));
        PoolHolderType[type] = holder;
        if (!holder) continue;
        // Each child of the holder is taken as available, whatever its name, so a prebaked copy
        // must sit under the holder of its own type.
        for (const auto& child : holder->Children()) AvailableObjects[type].List.emplace_back(child.get());
    }
}

void PoolManagerBase::Prebake() {
    engine::Log::Error("Instantiating on Init. Please prebake to save some resources.");
    BuildHolders();
}

void PoolManagerBase::RemoveTransforms() {
    engine::Node* holder = PoolHolder.Get();
    if (!holder) return;
    // Runs from the last child to the first, so a removal does not shift the indices still to
    // come. The test happens before the decrement, which lets the unsigned index end at 0 without
    // entering the body with a wrapped value.
    for (size_t i = holder->ChildCount(); i-- > 0;) engine::Engine::Destroy(holder->Child(i));
}

void PoolManagerBase::BuildHolders() {
    RemoveTransforms();
    if (!PoolHolder) PoolHolder = engine::Node::Create("Pool Holder", GetNode());
    ClearLists();
    PoolHolderType.clear();
    for (const auto& [type, config] : PoolItemsDefinition) {
        engine::Node* holder = engine::Node::Create(EnumName(type), PoolHolder.Get());
        PoolHolderType[type] = holder;
        // Counts across rounds and templates: a list of 2 templates with InitialQuantity 3 gives 6
        // copies, numbered 0 to 5. A template that is skipped uses up no number.
        int number = 0;
        for (int round = 0; round < config.InitialQuantity; ++round) {
            std::vector<std::string> templates =
                config.UseList ? config.PrefabList : std::vector<std::string>{config.Prefab};
            for (const auto& name : templates) {
                if (name.empty() || !engine::Templates::Has(name)) {
                    engine::Log::Error("PoolManager: the template of pool " + EnumName(type) + " is missing");
                    continue;
                }
                engine::Node* copy = MakeCopy(type, name, holder);
                if (!copy) continue;
                copy->SetName(PoolName(type) + std::to_string(number++));
                copy->SetActive(false);
                AvailableObjects[type].List.emplace_back(copy);
            }
        }
    }
}

engine::Node* PoolManagerBase::MakeCopy(ePoolType type, const std::string& templateName, engine::Node* holder) {
    engine::Node* copy = engine::Templates::Instantiate(templateName, holder);
    if (!copy) engine::Log::Error("PoolManager: the template of pool " + EnumName(type) + " is missing");
    return copy;
}

engine::Node* PoolManagerBase::DequeueObject(ePoolType type) {
    auto defIt = PoolItemsDefinition.find(type);
    if (defIt == PoolItemsDefinition.end()) {
        engine::Log::Error("PoolManager: no pool is defined for " + EnumName(type));
        return nullptr;
    }
    const PoolConfig& config = defIt->second;
    auto& available = AvailableObjects[type].List;
    DropDead(available);
    engine::Node* object = nullptr;
    if (!available.empty()) {
        // With UseList the pick is random, because the available nodes come from different
        // templates. Otherwise the last one is taken, which erases without shifting the rest.
        size_t index = config.UseList
                           ? static_cast<size_t>(engine::Random::Range(0, static_cast<int>(available.size())))
                           : available.size() - 1;
        object = available[index].Get();
        available.erase(available.begin() + static_cast<long>(index));
    } else {
        // An empty pool grows by one copy. That copy joins the available list when it is queued,
        // so the pool keeps its larger size.
        std::string name = config.Prefab;
        if (config.UseList) {
            name = config.PrefabList.empty() ? std::string()
                                             : config.PrefabList[static_cast<size_t>(engine::Random::Range(
                                                   0, static_cast<int>(config.PrefabList.size())))];
        }
        if (name.empty() || !engine::Templates::Has(name)) {
            engine::Log::Error("PoolManager: the template " + std::string(config.UseList ? "list entry " : "") +
                               "of pool " + EnumName(type) + " is missing");
            return nullptr;
        }
        object = MakeCopy(type, name, PoolHolderType[type].Get());
        if (!object) return nullptr;
    }
    object->SetName(PoolName(type));
    object->SetParent(PoolHolderType[type].Get(), true);
    ActiveObjects[type].List.emplace_back(object);
    return object;
}

engine::Node* PoolManagerBase::Dequeue(ePoolType i_type) {
    engine::Node* object = DequeueObject(i_type);
    if (object) object->SetActive(true);
    return object;
}

engine::Node* PoolManagerBase::Dequeue(ePoolType i_type, glm::vec3 i_Position) {
    engine::Node* object = DequeueObject(i_type);
    if (!object) return nullptr;
    object->SetPosition(i_Position);
    object->SetActive(true);
    return object;
}

void PoolManagerBase::Queue(ePoolType i_Type, engine::Node* i_Object) {
    auto& active = ActiveObjects[i_Type].List;
    // Removal comes before the early return below, so a node that is being destroyed still leaves
    // the active list. A null argument removes the entries whose handle has become empty.
    std::erase_if(active, [i_Object](const engine::Handle<engine::Node>& h) { return h.Get() == i_Object; });
    auto& available = AvailableObjects[i_Type].List;
    if (!i_Object || i_Object->IsDestroying()) return;
    // A node listed twice could be handed to two users at once.
    if (std::ranges::any_of(available, [i_Object](const auto& h) { return h.Get() == i_Object; })) return;
    // The node may have been moved under another parent while in use, as DequeueUnlockEffect does.
    // Position and rotation are reset here but scale is not.
    i_Object->SetParent(PoolHolderType[i_Type].Get(), true);
    i_Object->SetPosition(glm::vec3(0));
    i_Object->SetRotation(glm::quat(1, 0, 0, 0));
    i_Object->SetName(PoolName(i_Type));
    i_Object->SetActive(false);
    available.emplace_back(i_Object);
}

void PoolManagerBase::OnCoreLoop_Reset() {
    for (auto& [type, list] : ActiveObjects) {
        // Queue erases from the active list, so the loop walks a copy. Going backwards keeps the
        // order of use: with A, B, C taken in turn, A is queued last, and a pool without UseList
        // hands out A first again.
        auto copy = list.List;
        for (auto it = copy.rbegin(); it != copy.rend(); ++it) Queue(type, it->Get());
    }
}

}  // namespace TulvoSDK
