#pragma once
// The shell's static facade over the bridge managers: identity and channel, pages, exit.
#include <string>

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
};

}  // namespace Kesh
