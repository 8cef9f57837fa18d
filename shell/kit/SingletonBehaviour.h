#pragma once
// Base of the shell's scene-object singletons. The first access creates a root object named after
// T's full type name (T::FullTypeName, e.g. "Kesh.GameCtrl") and keeps it across scene loads; a copy
// that wakes while an instance exists is destroyed with its object. A derived Awake/OnDestroy must
// call the base. Lifecycle order: see engine/core/Behaviour.h.
#include "engine/core/Behaviour.h"
#include "engine/core/Engine.h"
#include "engine/core/Handle.h"
#include "engine/core/Node.h"
#include "engine/core/SceneManager.h"
#include "shell/game/ShellReset.h"

namespace Kesh {

template <class T>
class SingletonBehaviour : public engine::Behaviour {
public:
    // Access
    static T* inst() {
        EnsureShellResetHook();
        if (T* existing = instance.Get(); existing && !existing->IsDestroying()) return existing;
        engine::Node* node = engine::Node::Create(T::FullTypeName);
        engine::SceneManager::DontDestroyOnLoad(node);
        T* created = node->AddComponent<T>();
        instance = created;  // also when the build scope of a running builder delays its Awake
        return created;
    }
    static bool HasInstance() { return instance.Get() != nullptr; }
    static T* Existing() { return instance.Get(); }  // never creates

protected:
    void Awake() override {
        if (!instance) {
            instance = static_cast<T*>(this);
            engine::SceneManager::DontDestroyOnLoad(GetNode()->Root());
        }
        T* keep = instance.Get();
        for (T* other : engine::SceneManager::FindObjectsOfType<T>(true))
            if (other != keep) engine::Engine::Destroy(other->GetNode());
    }
    void OnDestroy() override {
        if (instance.Get() == this) instance.Reset();
    }

private:
    static inline engine::Handle<T> instance;
};

}  // namespace Kesh
