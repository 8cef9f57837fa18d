#include "engine/anim/AnimationEvent.h"

namespace engine {

bool AnimationEventReceiver::ReceiveAnimationEvent(const AnimationEvent& event) {
    auto it = handlers.find(event.functionName);
    if (it == handlers.end() || !it->second) return false;
    auto handler = it->second;  // the handler may replace itself while it runs
    handler(event);
    return true;
}

void AnimationEventReceiver::AddAnimationEvent(std::string functionName, Handler handler) {
    handlers[std::move(functionName)] = std::move(handler);
}

}  // namespace engine
