/*
 * Carries a text answer to the scene object it names. Send queues the call and Deliver, run later,
 * looks up the node and offers the message to its receivers.
 */
#include "bridge/BridgeMessages.h"

#include <exception>

#include "engine/core/Node.h"
#include "engine/core/SceneManager.h"
#include "engine/core/common/Log.h"
#include "engine/core/runtime/MainThreadQueue.h"

namespace Zeph {

void BridgeMessages::Send(std::string objectName, std::string method, std::string text) {
    // The strings are moved into the closure, so the message outlives the caller's own copies.
    // Deliver's result is dropped here, and a failure shows only in the log.
    engine::MainThreadQueue::Post(
        [o = std::move(objectName), m = std::move(method), t = std::move(text)] { Deliver(o, m, t); });
}

bool BridgeMessages::Deliver(const std::string& objectName, const std::string& method, const std::string& text) {
    engine::Node* node = engine::SceneManager::Find(objectName);
    if (!node) {
        engine::Log::Warning("BridgeMessages: no object \"" + objectName + "\" for " + method + "; dropped");
        return false;
    }
    // Components are asked in order and the first to return true ends the search. One that throws
    // ends it too, so later receivers are not tried.
    for (const auto& component : node->Components()) {
        auto* receiver = dynamic_cast<MessageReceiver*>(component.get());
        if (!receiver) continue;
        try {
            if (receiver->ReceiveMessage(method, text)) return true;
        } catch (const std::exception& e) {
            engine::Log::Error("BridgeMessages: " + objectName + "." + method + " failed: " + e.what());
            return false;
        } catch (...) {
            engine::Log::Error("BridgeMessages: " + objectName + "." + method + " failed");
            return false;
        }
    }
    engine::Log::Warning("BridgeMessages: \"" + objectName + "\" has no method " + method + "; dropped");
    return false;
}

}  // namespace Zeph
