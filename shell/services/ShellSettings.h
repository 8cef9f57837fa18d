#pragma once
// Addresses and keys of the publisher's web services, read once from the packaged settings file
// "ShellSettings.json" (never built into the code): {"webHost", "locationHost", "locationAk",
// "wechatPlaceholderAvatar"}. A missing file or value leaves it empty, and the service that needs it
// logs and does nothing.
#include <string>

namespace Kesh {

struct ShellSettings {
    static constexpr const char* ResourcePath = "ShellSettings.json";

    std::string webHost;                  // the withdrawal explanation page's host, "http://..."
    std::string locationHost;             // the IP-location service
    std::string locationAk;               // its access key: a secret, never logged
    std::string wechatPlaceholderAvatar;  // the test login's avatar address

    static const ShellSettings& Get();
    static void SetForTests(ShellSettings settings);
    static void ResetForTests();
};

}  // namespace Kesh
