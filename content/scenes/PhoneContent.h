#pragma once
// The phone-message props as the scenes that end with a message build them: the notification that
// pops up, and the phone that slides up from below the view with its typed and sent messages. Both
// are armed by their scene (IsConnected), never by the episode start.
#include <glm/vec3.hpp>

namespace engine {
class Node;
}
class PubPhone;
class PubPhoneNotification;

namespace PhoneContent {

struct Phone {
    PubPhoneNotification* notification = nullptr;
    PubPhone* phone = nullptr;
};

// The notification at `notificationAt` and the phone's shown place at `phoneAt`, in the parent's space.
Phone AddPhone(engine::Node* parent, glm::vec3 notificationAt, glm::vec3 phoneAt);

}  // namespace PhoneContent
