#pragma once
// Answers of the Java side: (object name, method name, one text), delivered to the scene object of
// that name on the main thread. Nothing escapes delivery: an unknown object or method, or a handler
// that throws, gives a log line and the message is dropped.
#include <string>
#include <string_view>

namespace Zeph {

// Implemented by the bridge's managers; returns false for a method it does not know.
class MessageReceiver {
public:
    virtual ~MessageReceiver() = default;
    virtual bool ReceiveMessage(std::string_view method, const std::string& text) = 0;
};

class BridgeMessages final {
public:
    BridgeMessages() = delete;

    // Queued for the start of the next frame (MainThreadQueue); any thread.
    static void Send(std::string objectName, std::string method, std::string text);
    // Delivered now (main thread); false when dropped.
    static bool Deliver(const std::string& objectName, const std::string& method, const std::string& text);
};

}  // namespace Zeph
