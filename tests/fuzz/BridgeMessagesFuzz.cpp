// Answers of the Java side as "Object\nMethod\nText": delivered to the bridge's managers, every one
// made and waiting on a request, then the task timer's heartbeats that act on them run.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

#include "bridge/BridgeManagers.h"
#include "bridge/BridgeMessages.h"
#include "bridge/android/SimulatedJavaSide.h"
#include "bridge/core/CoreManager.h"
#include "bridge/extend/TimerTask.h"
#include "bridge/pay/PayManager.h"
#include "bridge/social/SocialManager.h"
#include "engine/core/Engine.h"
#include "engine/platform/storage/Paths.h"
#include "tests/fuzz/FuzzSupport.h"

using namespace Zeph;

namespace {

SimulatedJavaSide* java = nullptr;  // owned by JavaSide
constexpr int RebuildEvery = 32;

// Requests whose answers the managers wait for.
void Arm() {
    CoreManager::Instance()->UseCDKey("X", [](CDKeyState, std::string, std::string) {});
    CoreManager::Instance()->RequestPermission({"camera"}, [](bool, Permission) {});
    PayManager::Instance()->OrderPay(7, "gems", [](PayStatus, std::string, std::string, std::string) {});
    SocialManager::Instance()->Login(1, [](bool, SocialUserInfo) {});
}

// A fresh engine and Java side with every manager made and waiting on its requests; redone every
// few inputs, since answers the Java side still owes pile up between inputs.
void Rebuild() {
    SimulatedJavaSide::SetAssetsFolder(GAME_SOURCE_ASSETS);
    engine::Engine::ResetForTests();
    engine::Paths::SetPersistentDataPath(fuzz::Folder("bridge").string());  // the managers' saves
    auto side = std::make_unique<SimulatedJavaSide>();
    side->SetHandler("getHostUrl", [](const JavaCall&) -> JavaResult { return std::string(); });  // no network
    java = side.get();
    JavaSide::Install(std::move(side));
    BridgeManagers::EnsureAll();
    Arm();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static int inputs = 0;
    fuzz::Quiet();
    if (inputs++ % RebuildEvery == 0) Rebuild();
    Extend::TimerTask::ResetForTests();
    java->ClearCalls();

    const std::string input(reinterpret_cast<const char*>(data), size);
    const auto first = input.find('\n');
    const auto second = first == std::string::npos ? std::string::npos : input.find('\n', first + 1);
    if (second == std::string::npos) return 0;
    BridgeMessages::Deliver(input.substr(0, first), input.substr(first + 1, second - first - 1),
                            input.substr(second + 1));
    for (int beat = 0; beat < 4; ++beat) Extend::TimerTask::InitTimer();  // the pay query waits three
    engine::Engine::Step();
    return 0;
}
