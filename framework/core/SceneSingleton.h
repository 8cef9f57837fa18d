#pragma once
// Base of every manager of the game: a scene component that exists once and is reached through Instance.
// The first object of a type to wake becomes the instance; a later duplicate destroys its whole node
// silently (no OnAwakeEvent, no keep). Instance never creates anything: it returns the cached instance
// or finds one in the loaded scenes. The cache is a handle, so it reads empty once its object is
// destroyed and the next Instance searches again.
#include "engine/core/Behaviour.h"
#include "engine/core/Engine.h"
#include "engine/core/Handle.h"
#include "engine/core/Node.h"
#include "engine/core/SceneManager.h"

namespace TulvoSDK {

template <class T>
class SceneSingletonBase : public engine::Behaviour {
public:
    void Awake() override {}
};

// T is the class that is looked up: the deriving class itself or its concrete subclass.
template <class T>
class SceneSingleton : public SceneSingletonBase<T> {
public:
    // Access
    static T* Instance() {
        if (auto* cached = instance.Get(); cached && !cached->IsDestroying()) return cached;
        instance = engine::SceneManager::FindObjectOfType<T>();
        return instance.Get();
    }
    static bool IsInstanceNull() { return !instance || instance->IsDestroying(); }  // no search

    // Scene data
    bool DontDestroyLoad = false;  // keep the object across scene loads

    void setDontDestroyOnLoad() {
        DontDestroyLoad = true;
        engine::Node* node = this->GetNode();
        if (node->Parent()) node->SetParent(nullptr, true);
        engine::SceneManager::DontDestroyOnLoad(node);
    }
    bool IsDuplicate() const { return _isDestroyed; }

    // Lifecycle (see Behaviour.h); managers override OnAwakeEvent for their start-up work.
    void Awake() override {
        T* own = dynamic_cast<T*>(this);
        if (!own) own = this->GetNode()->template GetComponent<T>();
        if (IsInstanceNull()) instance = own;
        if (instance.Get() != own) {
            _isDestroyed = true;
            engine::Engine::Destroy(this->GetNode());
            return;
        }
        if (DontDestroyLoad) setDontDestroyOnLoad();
        OnAwakeEvent();
    }
    virtual void OnAwakeEvent() {}

private:
    static inline engine::Handle<T> instance;
    bool _isDestroyed = false;
};

}  // namespace TulvoSDK
