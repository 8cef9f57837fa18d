#pragma once
// The bridge's six managers by their object names ("ADManager", "CoreManager", "PayManager",
// "SocialManager", "TjManager", "ToolManager"). Each is made on its first use; a tool that speaks for
// the Java side makes the addressed one first, as the game would have before calling out.
#include <array>
#include <string_view>

namespace Zeph {

class BridgeManagers final {
public:
    BridgeManagers() = delete;

    static const std::array<std::string_view, 6>& Names();
    static bool Ensure(std::string_view objectName);  // false for a name that is no manager
    static void EnsureAll();
};

}  // namespace Zeph
