#pragma once
// The red-packet module's view of the remote game parameters: GetGameConfigs answers at once, and a
// cache of parameter values with defaults (filled from the bridge's core manager, trimmed; a blank
// value gives the default). Until onGameParamFectched has run, every value is its default, uncached.
#include <functional>
#include <map>
#include <string>

namespace Kesh::HongbaoStarter {

class PlatformUtil final {
public:
    static void GetGameConfigs(std::function<void(bool)> callback, int version);  // callback(true) at once
    static void onGameParamFectched(bool result);
    static std::string GetGameParamValue(const std::string& key, const std::string& defValue);

    static inline bool IsGameParamsGot = false;
    static inline std::function<void(bool)> _cbGetGameParams;  // never set by this game
    static inline std::map<std::string, std::string> GameConfigs;

    static void ResetForTests();
};

}  // namespace Kesh::HongbaoStarter
