#pragma once
// The bridge's manager singleton: one scene object named exactly after the manager class, created on
// the first Instance() and kept across scene loads. Once that object is destroyed, Instance() gives
// null for the rest of the process (tests reset this through Engine::ResetForTests).
//
// T names itself with `static constexpr const char* ClassName` and implements init(), which creates
// its platform implementation I once. Answers from the Java side reach T through MessageReceiver.
#include <memory>
#include <string>

#include "bridge/BridgeMessages.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Engine.h"
#include "engine/core/Handle.h"
#include "engine/core/Node.h"
#include "engine/core/SceneManager.h"
#include "engine/core/common/Log.h"

namespace Zeph::Extend {

template <class I>
class SingletonInterface {
public:
    virtual ~SingletonInterface() = default;
    virtual void init() = 0;
};

template <class T, class I>
class ManagerSingleton : public engine::Behaviour, public SingletonInterface<I>, public MessageReceiver {
public:
    // Null once the manager was destroyed; valid for the current call only.
    static T* Instance() {
        EnsureResetHook();
        if (applicationIsQuitting) return nullptr;
        if (!mInstance) {
            auto found = engine::SceneManager::FindObjectsOfType<T>(true);
            if (found.size() >= 2) engine::Log::Error("More than 1!");
            if (!found.empty()) mInstance = found.front();
        }
        if (!mInstance) {
            const std::string name = T::ClassName;
            engine::Log::Info("Instance Name: " + name);
            engine::Node* node = engine::SceneManager::FindIncludingInactive(name);
            if (!node) node = engine::Node::Create(name);
            T* created = node->AddComponent<T>();
            mInstance = created;
            created->mTag = StripManager(name);
            created->init();
            engine::SceneManager::DontDestroyOnLoad(node->Root());
        }
        return mInstance.Get();
    }
    static T* Existing() { return mInstance.Get(); }  // never creates
    static bool IsQuitting() { return applicationIsQuitting; }

    const std::string& ManagerTag() const { return mTag; }  // the class name without "Manager"
    I* Interface() const { return mInterface.get(); }

protected:
    void OnDestroy() override {
        engine::Log::Info(std::string(T::ClassName) + " destroyed");
        applicationIsQuitting = true;
        mInstance.Reset();
    }

    std::string mTag;
    std::unique_ptr<I> mInterface;

private:
    static std::string StripManager(std::string name) {
        for (auto pos = name.find("Manager"); pos != std::string::npos; pos = name.find("Manager")) name.erase(pos, 7);
        return name;
    }
    static void EnsureResetHook() {
        if (resetHookAdded) return;
        resetHookAdded = true;
        engine::Engine::AddResetHook([] {
            applicationIsQuitting = false;
            mInstance.Reset();
        });
    }

    static inline engine::Handle<T> mInstance;
    static inline bool applicationIsQuitting = false;
    static inline bool resetHookAdded = false;
};

}  // namespace Zeph::Extend
