#include "shell/config/GameConfigs.h"

#include <algorithm>
#include <cctype>
#include <climits>

#include "engine/core/common/Log.h"
#include "engine/platform/storage/Json.h"
#include "shell/game/Platform.h"

namespace Kesh {

namespace {
bool IsBlank(const std::string& s) {
    return std::all_of(s.begin(), s.end(), [](unsigned char c) { return std::isspace(c); });
}
}  // namespace

GameConfigs GameConfigs::FromText(const std::string& text) {
    GameConfigs result;
    auto parsed = engine::Json::Parse(text);
    if (!parsed || !parsed->is_object()) {
        engine::Log::Error("mygameconfig.json is not a JSON object; the built-in defaults apply");
        return result;
    }
    const auto* configs = engine::Json::Find(*parsed, "configs");
    if (!configs || !configs->is_array()) {
        engine::Log::Error("mygameconfig.json has no \"configs\" array; the built-in defaults apply");
        return result;
    }
    for (const auto& record : *configs)
        if (record.is_object()) result.configs.push_back(ChannelConfig::FromJson(record));
    return result;
}

std::vector<std::string> GameConfigs::Check(const std::string& text) {
    std::vector<std::string> errors;
    auto parsed = engine::Json::Parse(text);
    if (!parsed || !parsed->is_object()) return {"not a JSON object"};
    const auto* configs = engine::Json::Find(*parsed, "configs");
    if (!configs || !configs->is_array()) return {"\"configs\" is missing or not an array"};
    const auto fields = ChannelConfig{}.ToJson();  // each field with a value of its type
    for (size_t i = 0; i < configs->size(); ++i) {
        const auto& record = (*configs)[i];
        const std::string at = "configs[" + std::to_string(i) + "]";
        if (!record.is_object()) {
            errors.push_back(at + ": not an object");
            continue;
        }
        const auto* channel = engine::Json::Find(record, "channel");
        if (!channel || !channel->is_string() || IsBlank(channel->get<std::string>()))
            errors.push_back(at + ".channel: missing or blank");
        for (auto& [key, value] : record.items()) {
            auto field = fields.find(key);
            if (field == fields.end()) continue;  // other tools' fields are left alone
            bool sameType = field->is_boolean() ? value.is_boolean()
                            : field->is_number_integer()
                                ? value.is_number_integer() && engine::Json::GetInt(record, key, INT32_MIN) != INT32_MIN
                                : value.is_string();
            if (!sameType)
                errors.push_back(at + "." + key + ": expected " + field->type_name() + ", not " +
                                 engine::Json::Dump(value));
        }
    }
    return errors;
}

const ChannelConfig& GameConfigs::defaultChannelConfig() {
    static const ChannelConfig defaults;
    return defaults;
}

const ChannelConfig& GameConfigs::GetConfigOfChannel() {
    if (channelCfg) return *channelCfg;
    if (!configs.empty() && dictConfigs.empty())
        for (const auto& c : configs)
            if (!IsBlank(c.channel)) dictConfigs[c.channel] = c;  // a later record of a name wins
    const std::string name = ValidChannelName(Platform::GetChannel());
    if (auto it = dictConfigs.find(name); it != dictConfigs.end())
        channelCfg = it->second;
    else if (auto def = dictConfigs.find("def"); def != dictConfigs.end())
        channelCfg = def->second;
    else
        channelCfg = defaultChannelConfig();
    engine::Log::Info("@@@@@@@ set current config: channel " + name +
                      " config : " + engine::Json::Dump(channelCfg->ToJson()));
    return *channelCfg;
}

const ChannelConfig& GameConfigs::channelConfig() {
    if (channelCfg) return *channelCfg;
    engine::Log::Info("@@@@@@@ set def config: " + engine::Json::Dump(defaultChannelConfig().ToJson()));
    return defaultChannelConfig();
}

std::string GameConfigs::ValidChannelName(const std::string& raw) {
    bool bad =
        raw.size() > 64 || std::any_of(raw.begin(), raw.end(), [](unsigned char c) { return c < 0x20 || c == 0x7f; });
    if (!bad) return raw;
    engine::Log::Warning("channel name from the platform is malformed; using the default channel record");
    return "";
}

void GameConfigs::ResetForTests() { channelCfg.reset(); }

}  // namespace Kesh
