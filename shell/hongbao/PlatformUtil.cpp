/*
 * Answers configuration requests at once, whatever the version, and passes parameter lookups to
 * the shared cache only when that reports itself fetched.
 */
#include "shell/hongbao/PlatformUtil.h"

namespace Kesh::HongbaoStarter {

void PlatformUtil::GetGameConfigs(std::function<void(bool)> callback, int version) {
    if (callback) callback(true);
}

void PlatformUtil::onGameParamFectched(bool result) { cache.Fetched(result); }

std::string PlatformUtil::GetGameParamValue(const std::string& key, const std::string& defValue) {
    if (!cache.IsFetched()) return defValue;
    return cache.Value(key, defValue);
}

}  // namespace Kesh::HongbaoStarter
