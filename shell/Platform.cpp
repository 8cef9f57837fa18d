/*
 * Forwards to three bridge singletons: CoreManager for identity strings and pages, PayManager for
 * the exit and more-game calls, ToolManager for ending the application. The manager is looked up
 * on every call and no answer is cached, so a call made before its manager exists yields an empty
 * string or false, or does nothing, while a later one goes through.
 */
#include "shell/Platform.h"

#include "bridge/core/CoreManager.h"
#include "bridge/pay/PayManager.h"
#include "bridge/tool/ToolManager.h"

namespace Kesh {

namespace {
// Keeps the null test for the string getters in one place. The callable runs only with a live
// manager, so an empty result can also mean that there was none.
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

bool Platform::IsSupportExit() {
    auto* pay = Zeph::PayManager::Instance();
    // A missing pay manager gives the same false as one without exit support.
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
