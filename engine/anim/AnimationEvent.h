#pragma once
// A call at a time in a clip, by method name, to the behaviours on the animator's node.
// A behaviour receives them by deriving from AnimationEventReceiver and registering its methods by name:
//
//   class HandCalls final : public engine::Behaviour, public engine::AnimationEventReceiver {
//       void Awake() override { AddAnimationEvent("Holded", &HandCalls::Holded); }
//       void Holded();
//   };
#include <functional>
#include <string>
#include <unordered_map>

namespace engine {

struct AnimationEvent {
    float time = 0;            // seconds into the clip
    std::string functionName;  // the registered name that is called
    std::string stringParameter;
    int intParameter = 0;
    float floatParameter = 0;
};

class AnimationEventReceiver {
public:
    virtual ~AnimationEventReceiver() = default;

    // Calls the handler registered under the event's name; false when there is none.
    bool ReceiveAnimationEvent(const AnimationEvent& event);
    bool HasAnimationEvent(const std::string& functionName) const { return handlers.contains(functionName); }

protected:
    using Handler = std::function<void(const AnimationEvent&)>;
    void AddAnimationEvent(std::string functionName, Handler handler);  // replaces one of the same name
    template <class T>
    void AddAnimationEvent(std::string functionName, void (T::*method)()) {
        T* self = static_cast<T*>(this);  // the map lives in this object, so the pointer cannot outlive it
        AddAnimationEvent(std::move(functionName), [self, method](const AnimationEvent&) { (self->*method)(); });
    }
    template <class T>
    void AddAnimationEvent(std::string functionName, void (T::*method)(const AnimationEvent&)) {
        T* self = static_cast<T*>(this);
        AddAnimationEvent(std::move(functionName), [self, method](const AnimationEvent& e) { (self->*method)(e); });
    }
    void RemoveAnimationEvent(const std::string& functionName) { handlers.erase(functionName); }

private:
    std::unordered_map<std::string, Handler> handlers;
};

}  // namespace engine
