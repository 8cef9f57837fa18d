/*
 * Forwards each call to the bridge manager that handles it, fetching the manager anew every time
 * instead of keeping a pointer. Without a manager, text queries give an empty string,
 * IsSupportExit gives false and the actions do nothing. The remote parameters take another path:
 * they go through the shared gameParams cache and touch no manager here.
 */
#include "shell/game/Platform.h"

#include <exception>

#include "bridge/core/CoreManager.h"
#include "bridge/pay/PayManager.h"
#include "bridge/tool/ToolManager.h"
#include "engine/core/common/Log.h"
#include "engine/platform/Haptics.h"

namespace Kesh {

namespace {
// Shared null check of the identity getters: f runs only with a live manager, so a caller cannot
// tell an absent manager from an empty answer.
template <class F>
std::string Ask(F f) {
    auto* core = Zeph::CoreManager::Instance();
    return core ? f(*core) : std::string();
}
}  // namespace

std::string Platform::GetChannel() {
    return Ask([](Zeph::CoreManager& c) { return c.GetChannel(); });
}
std::string Platform::GetPrjid() {
    return Ask([](Zeph::CoreManager& c) { return c.GetPrjid(); });
}
std::string Platform::GetPackageName() {
    return Ask([](Zeph::CoreManager& c) { return c.GetPackageName(); });
}
std::string Platform::GetAppId() {
    return Ask([](Zeph::CoreManager& c) { return c.GetAppid(); });
}
std::string Platform::GetAppName() {
    return Ask([](Zeph::CoreManager& c) { return c.GetAppName(); });
}

std::string Platform::GetImei() {
    return Ask([](Zeph::CoreManager& c) { return c.GetImei(); });
}
std::string Platform::GetLsn() {
    return Ask([](Zeph::CoreManager& c) { return c.GetLsn(); });
}

// False also covers an absent payment manager, so a caller that chooses by this answer then falls
// back to the game's own exit screen.
bool Platform::IsSupportExit() {
    auto* pay = Zeph::PayManager::Instance();
    return pay && pay->IsSupportExit();
}

void Platform::OpenExitGame() {
    if (auto* pay = Zeph::PayManager::Instance()) pay->OpenExitGame();
}

void Platform::OpenMoreGame() {
    if (auto* pay = Zeph::PayManager::Instance()) pay->OpenMoreGame();
}

void Platform::ApplicationExit() {
    if (auto* tool = Zeph::ToolManager::Instance()) tool->ApplicationExit();
}

// The fallback answers an exception only; when there is no tool manager, nothing throws and the
// phone does not vibrate.
void Platform::ShockPhone() {
    try {
        if (auto* tool = Zeph::ToolManager::Instance()) tool->ShockPhone();
    } catch (const std::exception& e) {
        engine::Log::Warning(std::string("ShockPhone: the SDK's vibration failed (") + e.what() +
                             "); the default vibration instead");
        engine::Haptics::Vibrate(DefaultVibrationMs);
    }
}

void Platform::ShockPhoneTime(std::int64_t ms) {
    if (auto* tool = Zeph::ToolManager::Instance()) tool->ShockPhoneTime(ms);
}

void Platform::ShowToast(const std::string& msg) {
    if (auto* tool = Zeph::ToolManager::Instance()) tool->ShowToast(msg);
}

// The callback is moved into the cache and the version is ignored; the outcome reaches the cache
// through onGameParamFectched.
void Platform::GetGameConfigs(std::function<void(bool)> callback, int /*version*/) {
    gameParams.Keep(std::move(callback));
}

void Platform::onGameParamFectched(bool result) { gameParams.Fetched(result); }

std::string Platform::GetGameParamValue(const std::string& key, const std::string& defaultValue) {
    return gameParams.Value(key, defaultValue);
}

void Platform::OpenPrivacyPolicy() {
    if (auto* core = Zeph::CoreManager::Instance()) core->OpenPrivacyPolicy();
}

void Platform::OpenUserAgreementByWeb() {
    if (auto* core = Zeph::CoreManager::Instance()) core->OpenUserAgreementByWeb();
}

void Platform::OpenURL(const std::string& url) {
    if (auto* core = Zeph::CoreManager::Instance()) core->OpenUrl(url);
}

}  // namespace Kesh
