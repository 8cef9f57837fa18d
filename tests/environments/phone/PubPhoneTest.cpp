// The phone message: the notification armed and shown by its scene, the phone's rise 0.5 s + 1 s after
// the notification's tap, and its slide away 2 s + 0.5 s after its own tap, with and without a scene
// listening for the sent message.
#include <gtest/gtest.h>

#include "content/scenes/PhoneContent.h"
#include "engine/core/Node.h"
#include "engine/core/building/BuildScope.h"
#include "engine/render/cameras/Camera.h"
#include "environments/phone/PubPhone.h"
#include "environments/phone/PubPhoneNotification.h"
#include "framework/config/GameConfig.h"
#include "tests/support/GameHarness.h"

namespace {

class PubPhoneTest : public ::testing::Test {
protected:
    void SetUp() override {
        TulvoSDK::GameConfig::ClearForTests();
        engine::BuildScope scope;
        engine::Node* camera = engine::Node::Create("Main Camera");
        camera->SetTag("MainCamera");
        camera->SetPosition({0, 0, -10});
        camera->AddComponent<engine::Camera>()->SetOrthographicSize(9.6f);
        root = engine::Node::Create("Scene");
        props = PhoneContent::AddPhone(root, {0, 5, 0}, {0, -2, 0});
    }
    void TearDown() override { TulvoSDK::GameConfig::ClearForTests(); }

    float PhoneY() const { return props.phone->_phone->LocalPosition().y; }

    GameHarness harness;
    engine::Node* root = nullptr;
    PhoneContent::Phone props;
};

TEST_F(PubPhoneTest, TheNotificationBringsThePhoneWhichSendsTheMessageAndSlidesAway) {
    int sent = 0;
    auto listener = PubPhone::OnMessageSend.Subscribe([&] { ++sent; });
    harness.Frames(2);
    EXPECT_FALSE(props.phone->IsArmed());
    EXPECT_FALSE(props.notification->IsArmed());
    harness.Tap("Phone Notification");  // nothing to tap before its scene shows it
    harness.Tap("Phone");
    harness.Advance(2.0);
    EXPECT_FLOAT_EQ(PhoneY(), -25);

    props.notification->ActivateInteraction();
    harness.Advance(0.5);
    EXPECT_FLOAT_EQ(props.notification->GetNode()->LocalScale().x, 1);
    EXPECT_TRUE(harness.Tap("Phone Notification"));
    harness.Advance(1.4);
    EXPECT_FALSE(props.notification->GetNode()->ActiveSelf());  // shrunk away and off
    EXPECT_FALSE(props.phone->IsArmed());
    harness.Advance(0.15);  // 1.5 s after the notification's tap
    EXPECT_TRUE(props.phone->IsArmed());
    EXPECT_FLOAT_EQ(PhoneY(), 0);

    EXPECT_TRUE(harness.Tap("Phone"));
    harness.Frames(1);
    EXPECT_FALSE(props.phone->IsArmed());  // one tap
    harness.Advance(0.5);
    EXPECT_TRUE(props.phone->_sendMessage->ActiveSelf());
    EXPECT_FALSE(props.phone->_sendedMessage->ActiveSelf());
    harness.Advance(1.9);  // 2.4 s after the tap
    EXPECT_EQ(sent, 0);
    harness.Advance(0.15);
    EXPECT_EQ(sent, 1);
    EXPECT_FLOAT_EQ(PhoneY(), -25);
}

TEST_F(PubPhoneTest, WithNobodyListeningThePhoneStillSlidesAway) {
    harness.Frames(1);
    props.notification->ActivateInteraction();
    harness.Advance(0.5);
    harness.Tap("Phone Notification");
    harness.Advance(1.6);
    harness.Tap("Phone");
    EXPECT_FLOAT_EQ(PhoneY(), 0);
    harness.Advance(2.6);
    EXPECT_FLOAT_EQ(PhoneY(), -25);
    EXPECT_FALSE(props.phone->IsArmed());
}

}  // namespace
