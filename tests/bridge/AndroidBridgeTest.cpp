/*
 * Drives the C++ side of the Java bridge against the simulated Java side from the fixture, which
 * records the calls that reach it. Calls go out through AndroidBridge or a manager and are checked
 * in that record; answers come in through BridgeMessages::Deliver, which returns false when a
 * message is dropped or its handler fails. The presence switches are set before Instance(), so
 * that the bridge meets the missing class or activity as it is set up.
 */
#include "bridge/AndroidBridge.h"
#include "bridge/BridgeMessages.h"
#include "bridge/core/CoreManager.h"
#include "tests/bridge/BridgeFixture.h"

using namespace Zeph;

TEST_F(BridgeTest, CallsGoToTheFirstBridgeClassWithArgumentsInOrder) {
    AndroidBridge::Instance().CallFun("openActivityWeb", {std::string("u"), std::int32_t{3}, true});
    ASSERT_EQ(java->Calls().size(), 1u);
    const auto& call = java->Calls()[0];
    EXPECT_TRUE(call.isStatic);
    EXPECT_EQ(call.className, SimulatedJavaSide::FirstClass);
    EXPECT_EQ(call.function, "openActivityWeb");
    ASSERT_EQ(call.args.size(), 3u);
    // std::get throws if the argument arrived as another type, so these lines check the type as
    // well as the value.
    EXPECT_EQ(std::get<std::string>(call.args[0]), "u");
    EXPECT_EQ(std::get<std::int32_t>(call.args[1]), 3);
    EXPECT_EQ(std::get<bool>(call.args[2]), true);
    EXPECT_FALSE(engine::Log::Contains("can't find"));
}

TEST_F(BridgeTest, FallbackClassThenActivityWithTheirWarnings) {
    java->SetClassPresent(SimulatedJavaSide::FirstClass, false);
    java->SetClassPresent(SimulatedJavaSide::SecondClass, true);
    EXPECT_EQ(AndroidBridge::Instance().BridgeClassName(), SimulatedJavaSide::SecondClass);
    EXPECT_TRUE(engine::Log::Contains("AndroidBridge:OnsingletonInit can't find 'com.halvora.game.AndroidBridge'"));
    EXPECT_FALSE(engine::Log::Contains("can't find 'androidx.appcompat.app.nat.kx.AB'"));

    // A bridge already set up keeps the class it found; the reset makes the next Instance() search
    // again, now with neither class present.
    AndroidBridge::ResetForTests();
    java->SetClassPresent(SimulatedJavaSide::SecondClass, false);
    EXPECT_EQ(AndroidBridge::Instance().CallFun<std::string>("getChannel"), "halvora");
    EXPECT_FALSE(java->Calls().back().isStatic);  // the activity's own getChannel
    EXPECT_TRUE(engine::Log::Contains("can't find 'androidx.appcompat.app.nat.kx.AB'"));
}

TEST_F(BridgeTest, NoActivityGivesDefaultsAndCallsNothing) {
    java->SetActivityPresent(false);
    auto& bridge = AndroidBridge::Instance();
    EXPECT_TRUE(engine::Log::Contains("AndroidManger curActivity is null !"));
    // With no activity a call returns the default of its type: an empty string, false or an empty
    // list.
    EXPECT_EQ(bridge.CallActivityFun<std::string>("getChannel"), "");
    EXPECT_FALSE(bridge.CallActivityFun<bool>("isPayReady"));
    EXPECT_TRUE(bridge.CallActivityStringList("GetLostTradeInfoList").empty());
    EXPECT_TRUE(java->Calls().empty());
}

TEST_F(BridgeTest, MapArgumentArrivesAsEntriesInOrderAndAMissingOneAsNull) {
    JavaMap map = {{"b", "2"}, {"a", "1"}};
    CoreManager::Instance()->NotifyNotification(7, "body", 1234567890123LL, 60, &map);
    CoreManager::Instance()->NotifyNotification(8, "body", 1, 60, nullptr);
    auto calls = java->CallsTo("notifyNotification");
    ASSERT_EQ(calls.size(), 2u);
    // The third argument needs 64 bits: 1234567890123 is above 4294967295, so passing it as 32
    // bits would change it.
    EXPECT_EQ(std::get<std::int64_t>(calls[0].args[2]), 1234567890123LL);
    EXPECT_EQ(std::get<JavaMap>(calls[0].args[4]), map);
    EXPECT_TRUE(std::holds_alternative<JavaNull>(calls[1].args[4]));
}

TEST_F(BridgeTest, UnknownFunctionIsALoggedErrorWithADefault) {
    EXPECT_EQ(AndroidBridge::Instance().CallFun<std::int32_t>("noSuchFunction"), 0);
    EXPECT_TRUE(engine::Log::Contains("unknown function \"noSuchFunction\""));
}

TEST_F(BridgeTest, MessagesToMissingObjectsOrMethodsAreDroppedWithALine) {
    EXPECT_FALSE(BridgeMessages::Deliver("NoSuchManager", "VideoCallBack", "{}"));
    EXPECT_TRUE(engine::Log::Contains("no object \"NoSuchManager\""));
    // Creates the manager, so the next message fails on its method and not on a missing object.
    CoreManager::Instance();
    EXPECT_FALSE(BridgeMessages::Deliver("CoreManager", "NoSuchMethod", ""));
    EXPECT_TRUE(engine::Log::Contains("has no method NoSuchMethod"));
}

TEST_F(BridgeTest, AJavaExceptionInsideAnAnswerHandlerDoesNotEscapeDelivery) {
    auto* core = CoreManager::Instance();
    // The answer handler calls setSceneName itself, so the exception is thrown in the middle of
    // the delivery.
    java->SetHandler("setSceneName", [](const JavaCall&) -> JavaResult { throw JavaException("boom"); });
    EXPECT_FALSE(BridgeMessages::Deliver("CoreManager", "GetSceneNameCallBack", ""));
    EXPECT_TRUE(engine::Log::Contains("boom"));
    EXPECT_NE(core, nullptr);
}

TEST_F(BridgeTest, TheSimulatedSideKeepsABoundedRecordAndItsAssetsInItsFolder) {
    auto& bridge = AndroidBridge::Instance();
    for (int i = 0; i < 5000; ++i) bridge.CallFun("setDebug", {i});
    // The record holds 4096 calls: of 5000, the oldest 904 are gone and it starts with argument
    // 904.
    ASSERT_EQ(java->Calls().size(), 4096u);
    EXPECT_EQ(java->Calls().back().ArgText(0), "4999");  // the newest are kept

    auto read = [&](const std::string& name) { return bridge.CallFun<std::string>("getAssetsFileData", {name}); };
    EXPECT_FALSE(read("GameConfig.xml").empty());
    // A path is judged by where it ends up: this one comes back into the folder, while
    // a/../../CMakeLists.txt leaves it by one level.
    EXPECT_FALSE(read("sub/../GameConfig.xml").empty());
    for (const char* outside : {"../CMakeLists.txt", "/etc/hostname", "a/../../CMakeLists.txt", ""}) {
        EXPECT_EQ(read(outside), "") << outside;
    }
    EXPECT_TRUE(engine::Log::Contains("refused packaged asset \"../CMakeLists.txt\""));
}
