#pragma once
// The shell's static facade over the bridge managers: identity and channel, pages, exit, the
// phone's vibration and toasts, and the cache of remote game parameters.
#include <cstdint>
#include <functional>
#include <string>

#include "shell/config/GameParamCache.h"

namespace Kesh {

class Platform final {
public:
    // Identity
    static std::string GetChannel();
    static std::string GetPrjid();
    static std::string GetProjectId() { return GetPrjid(); }
    static std::string GetPackageName();
    static std::string GetAppId();
    static std::string GetAppName();
    static std::string GetImei();
    static std::string GetLsn();
    static std::string GetAppkey() { return ""; }

    // Pages
    static void OpenPrivacyPolicy();
    static void OpenUserAgreementByWeb();
    static void OpenURL(const std::string& url);

    // Exit
    static bool IsSupportExit();  // the SDK has its own exit dialog
    static void OpenExitGame();
    static void OpenMoreGame();
    static void ApplicationExit();

    // Device
    static void ShockPhone();  // the SDK's vibration; when that throws, the engine's default one
    static void ShockPhoneTime(std::int64_t ms);
    static void ShowToast(const std::string& msg);
    static constexpr long DefaultVibrationMs = 400;

    // Remote game parameters (see GameParamCache)
    static void GetGameConfigs(std::function<void(bool)> callback, int version);  // sends no request
    static void onGameParamFectched(bool result);
    static std::string GetGameParamValue(const std::string& key, const std::string& defaultValue);
    static GameParamCache& GameParams() { return gameParams; }

private:
    static inline GameParamCache gameParams;
};

}  // namespace Kesh
