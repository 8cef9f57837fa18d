#pragma once
// The red-packet module's view of the remote game parameters: GetGameConfigs answers at once, and a
// cache of parameter values with defaults of its own (the shell's GameParamCache: values from the
// bridge's core manager, trimmed, a blank one giving the default). Until onGameParamFectched has run,
// every value is its default and nothing is cached.
#include <functional>
#include <map>
#include <string>

#include "shell/config/GameParamCache.h"

namespace Kesh::HongbaoStarter {

class PlatformUtil final {
public:
    static void GetGameConfigs(std::function<void(bool)> callback, int version);  // callback(true) at once
    static void onGameParamFectched(bool result);
    static std::string GetGameParamValue(const std::string& key, const std::string& defValue);

    static bool IsGameParamsGot() { return cache.IsFetched(); }
    static const std::map<std::string, std::string>& GameConfigs() { return cache.Values(); }

    static void ResetForTests() { cache.Clear(); }

private:
    static inline GameParamCache cache{" "};  // this module's lines end with a space
};

}  // namespace Kesh::HongbaoStarter
