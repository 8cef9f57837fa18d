#include "shell/hongbao/PlatformUtil.h"

#include "bridge/core/CoreManager.h"
#include "engine/core/Log.h"

namespace Kesh::HongbaoStarter {

namespace {
constexpr const char* Prefix = "@@@@@@@@@@@@@@@@@@ GetGameParamValue(";

std::string Trim(const std::string& s) {
    const char* ws = " \t\r\n\v\f";
    const size_t begin = s.find_first_not_of(ws);
    if (begin == std::string::npos) return "";
    return s.substr(begin, s.find_last_not_of(ws) - begin + 1);
}
}  // namespace

void PlatformUtil::GetGameConfigs(std::function<void(bool)> callback, int version) {
    if (callback) callback(true);
}

void PlatformUtil::onGameParamFectched(bool result) {
    GameConfigs.clear();
    IsGameParamsGot = true;
    if (_cbGetGameParams) _cbGetGameParams(result);
}

std::string PlatformUtil::GetGameParamValue(const std::string& key, const std::string& defValue) {
    if (!IsGameParamsGot) return defValue;
    if (auto it = GameConfigs.find(key); it != GameConfigs.end()) {
        engine::Log::Info(Prefix + key + "): value=" + it->second + " ");
        return it->second;
    }
    auto* core = Zeph::CoreManager::Instance();
    const std::string value = Trim(core ? core->GetConfigValue(key) : std::string());
    if (value.empty()) {
        engine::Log::Info(Prefix + key + "): getValue=" + value + ", set to defaultValue=" + defValue + " ");
        GameConfigs[key] = defValue;
        return defValue;
    }
    engine::Log::Info(Prefix + key + "): getValue=" + value + " ");
    GameConfigs[key] = value;
    return value;
}

void PlatformUtil::ResetForTests() {
    IsGameParamsGot = false;
    _cbGetGameParams = nullptr;
    GameConfigs.clear();
}

}  // namespace Kesh::HongbaoStarter
