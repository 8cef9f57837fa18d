/*
 * Builds the notification and the phone under a given parent and returns pointers to their two
 * components. The nodes belong to the parent's tree, so the pointers are valid only as long as
 * those nodes exist.
 */
#include "content/scenes/PhoneContent.h"

#include "content/dressing/DressingArt.h"
#include "engine/core/Node.h"
#include "engine/physics/BoxCollider.h"
#include "engine/ui/graphics/Text.h"
#include "environments/phone/PubPhone.h"
#include "environments/phone/PubPhoneNotification.h"

using DressingArt::AddBox;
using DressingArt::AddSprite;
using engine::Node;

namespace PhoneContent {

namespace {

// The longer side of each size also sets the sprite's size, 5.4 for the phone and 4.2 for the
// notification, so picture and tap box change together.
constexpr glm::vec3 PhoneSize{3.0f, 5.4f, 0.4f};
constexpr glm::vec3 NotificationSize{4.2f, 1.2f, 0.4f};
constexpr int PhoneOrder = 120;  // above the scene and its bubbles

}  // namespace

Phone AddPhone(Node* parent, glm::vec3 notificationAt, glm::vec3 phoneAt) {
    Phone out;
    Node* notification =
        AddSprite(parent, "Phone Notification", "PhoneNotification", NotificationSize.x, PhoneOrder, notificationAt)
            ->GetNode();
    out.notification = notification->AddComponent<PubPhoneNotification>();
    out.notification->IsConnected = true;
    out.notification->SelfCollider = AddBox(notification, NotificationSize);
    Node::Create("Notification Text", notification)->AddComponent<engine::Text>("新消息");  // a text brings a UI rect
    notification->SetLocalScale(glm::vec3(0));  // stays active, so its arming is not undone by an enable

    // The tap area stays at the shown place; the body slides in and out below it.
    Node* root = Node::Create("Phone", parent);
    root->SetLocalPosition(phoneAt);
    out.phone = root->AddComponent<PubPhone>();
    out.phone->IsConnected = true;
    out.phone->SelfCollider = AddBox(root, PhoneSize);
    Node* body = AddSprite(root, "Phone Body", "PhoneBody", PhoneSize.y, PhoneOrder)->GetNode();
    // The body starts at the hidden height. Both messages are its children and slide along with
    // it.
    body->SetLocalPosition({0, PubPhone::HiddenY, -0.1f});
    out.phone->_phone = body;
    Node* typed =
        AddSprite(body, "Typed Message", "PhoneTypedMessage", 2.4f, PhoneOrder + 1, {0, -1.6f, -0.1f})->GetNode();
    Node::Create("Typed Text", typed)->AddComponent<engine::Text>("我到了!");
    out.phone->_sendedMessage = typed;
    Node* sent =
        AddSprite(body, "Sent Message", "PhoneSentMessage", 2.4f, PhoneOrder + 1, {0.3f, 1.0f, -0.1f})->GetNode();
    Node::Create("Sent Text", sent)->AddComponent<engine::Text>("我到了!");
    // Of the two messages only the typed one is active at the start, so the sent one does not show
    // until it is activated.
    sent->SetActive(false);
    out.phone->_sendMessage = sent;
    // The hand hangs from the root and not from the body, so it stays at the shown place while the
    // body slides. Its order of 122 puts it above the phone at 120 and the messages at 121.
    out.phone->TutorialHand =
        AddSprite(root, "Phone Tutorial Hand", "TutorialHand", 0.8f, PhoneOrder + 2, {0.6f, -0.6f, -0.3f})->GetNode();
    return out;
}

}  // namespace PhoneContent
