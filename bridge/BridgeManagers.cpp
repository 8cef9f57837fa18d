/*
 * Maps the six manager names to their singletons. Ensure compares a name with each ClassName and
 * asks the matching manager for its Instance, while EnsureAll walks Names and puts each one
 * through Ensure. A new manager therefore needs an entry in both places, and a larger array size.
 */
#include "bridge/BridgeManagers.h"

#include "bridge/ad/ADManager.h"
#include "bridge/core/CoreManager.h"
#include "bridge/pay/PayManager.h"
#include "bridge/social/SocialManager.h"
#include "bridge/tj/TjManager.h"
#include "bridge/tool/ToolManager.h"

namespace Zeph {

const std::array<std::string_view, 6>& BridgeManagers::Names() {
    static const std::array<std::string_view, 6> names = {ADManager::ClassName,  CoreManager::ClassName,
                                                          PayManager::ClassName, SocialManager::ClassName,
                                                          TjManager::ClassName,  ToolManager::ClassName};
    return names;
}

// The match is exact, case included. A listed name without a branch here falls through to false,
// which EnsureAll does not look at.
bool BridgeManagers::Ensure(std::string_view objectName) {
    if (objectName == ADManager::ClassName) return ADManager::Instance() != nullptr;
    if (objectName == CoreManager::ClassName) return CoreManager::Instance() != nullptr;
    if (objectName == PayManager::ClassName) return PayManager::Instance() != nullptr;
    if (objectName == SocialManager::ClassName) return SocialManager::Instance() != nullptr;
    if (objectName == TjManager::ClassName) return TjManager::Instance() != nullptr;
    if (objectName == ToolManager::ClassName) return ToolManager::Instance() != nullptr;
    return false;
}

void BridgeManagers::EnsureAll() {
    for (auto name : Names()) Ensure(name);
}

}  // namespace Zeph
