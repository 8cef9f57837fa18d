#pragma once
// The object pool of effects and markers. Each pooled object is either active (in use) or available
// (inactive, under its type's holder). Every active object comes back at each game reset.
#include <glm/vec3.hpp>
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Handle.h"
#include "engine/core/Node.h"
#include "framework/config/EnumNames.h"
#include "framework/config/SerializedDictionary.h"
#include "framework/core/SceneSingleton.h"
#include "framework/motion/TweenIDs.h"

enum class ePoolType { StarPof = 0, BackType = 1, CompleteParticles = 2, LockedUI = 3, RvUI = 4, UnlockEffect = 5 };
template <>
struct EnumNames<ePoolType> {
    static constexpr auto Names =
        NameTable("StarPof", "BackType", "CompleteParticles", "LockedUI", "RvUI", "UnlockEffect");
};

namespace TulvoSDK {

class PoolManager;

struct PoolConfig {
    bool UseList = false;                 // several different templates, drawn at random
    std::string Prefab;                   // template name, without UseList
    std::vector<std::string> PrefabList;  // template names, with UseList
    int InitialQuantity = 0;              // copies made ahead (per template with UseList)
};

struct SceneObjectList {
    std::vector<engine::Handle<engine::Node>> List;
    SceneObjectList() = default;
    explicit SceneObjectList(std::vector<engine::Handle<engine::Node>> list) : List(std::move(list)) {}
};

using DictionaryPoolTypeListPoolConfig = SerializedDictionary<ePoolType, PoolConfig>;
using DictionaryPoolTypeListSceneObject = SerializedDictionary<ePoolType, SceneObjectList>;
using DictionaryPoolTypeListTransform = SerializedDictionary<ePoolType, engine::Handle<engine::Node>>;

class PoolManagerBase : public SceneSingleton<PoolManager> {
public:
    // Scene data
    DictionaryPoolTypeListPoolConfig PoolItemsDefinition;
    engine::Handle<engine::Node> PoolHolder;

    // State
    DictionaryPoolTypeListSceneObject ActiveObjects;
    DictionaryPoolTypeListSceneObject AvailableObjects;
    DictionaryPoolTypeListTransform PoolHolderType;

    // Taking and giving back
    engine::Node* Dequeue(ePoolType i_type);                        // activated; null when the template is missing
    engine::Node* Dequeue(ePoolType i_type, glm::vec3 i_Position);  // world position set before activation
    void Queue(ePoolType i_Type, engine::Node* i_Object);           // twice is stored once
    virtual void OnCoreLoop_Reset();                                // every active object back, the last first

    // Building (a builder may call BuildHolders so the scene starts prebaked)
    void Prebake();       // logs that it instantiates at start, then rebuilds the holders
    void BuildHolders();  // "Pool Holder" with one holder per type and InitialQuantity copies each
    int ExecutionOrder() const override { return eExecutionOrderBase::PoolManager; }

protected:
    void OnAwakeEvent() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    engine::Node* DequeueObject(ePoolType type);
    engine::Node* MakeCopy(ePoolType type, const std::string& templateName, engine::Node* holder);
    void ClearLists();
    void RebuildLists();
    void RemoveTransforms();
    static std::string PoolName(ePoolType type) { return EnumName(type) + " Pool "; }
    engine::Subscription gameReset;
};

}  // namespace TulvoSDK
