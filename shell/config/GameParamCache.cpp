#include "shell/config/GameParamCache.h"

#include "bridge/core/CoreManager.h"
#include "engine/core/common/Log.h"

namespace Kesh {

namespace {
constexpr const char* Prefix = "@@@@@@@@@@@@@@@@@@ GetGameParamValue(";

std::string Trim(const std::string& s) {
    const char* space = " \t\r\n\v\f";
    const size_t begin = s.find_first_not_of(space);
    if (begin == std::string::npos) return "";
    return s.substr(begin, s.find_last_not_of(space) - begin + 1);
}
}  // namespace

void GameParamCache::Keep(Callback callback) {
    kept = std::move(callback);
    fetched = false;
}

void GameParamCache::Fetched(bool result) {
    values.clear();
    fetched = true;
    if (auto callback = kept) callback(result);
}

std::string GameParamCache::Value(const std::string& key, const std::string& defaultValue) {
    if (fetched)
        if (auto it = values.find(key); it != values.end()) {
            engine::Log::Info(Prefix + key + "): value=" + it->second + lineEnd);
            return it->second;
        }
    auto* core = Zeph::CoreManager::Instance();
    const std::string value = Trim(core ? core->GetConfigValue(key) : std::string());
    if (value.empty()) {
        engine::Log::Info(Prefix + key + "): getValue=" + value + ", set to defaultValue=" + defaultValue + lineEnd);
        values[key] = defaultValue;
        return defaultValue;
    }
    engine::Log::Info(Prefix + key + "): getValue=" + value + lineEnd);
    values[key] = value;
    return value;
}

void GameParamCache::Clear() {
    fetched = false;
    kept = nullptr;
    values.clear();
}

}  // namespace Kesh
