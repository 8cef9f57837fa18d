#pragma once
// The channel records of "mygameconfig.json" and the record in force: the bridge's channel, else
// "def", else the built-in defaults. The record in force is chosen once per process.
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "shell/config/ChannelConfig.h"

namespace Kesh {

class GameConfigs final {
public:
    // Reading: malformed text or a missing "configs" array gives no records (and a log line)
    static GameConfigs FromText(const std::string& text);
    // What FromText would pass over: not an object, no "configs" array, a record that is not an object
    // or has no channel name, a field of another type. Empty when the file is sound.
    static std::vector<std::string> Check(const std::string& text);

    // The record in force
    const ChannelConfig& GetConfigOfChannel();
    static const ChannelConfig& channelConfig();  // the defaults while none is chosen (not stored)
    static const ChannelConfig& defaultChannelConfig();

    std::vector<ChannelConfig> configs;

    // The bridge's channel name as a lookup key: one with control characters or over 64 bytes is
    // treated as no name (logged), so it falls back to "def".
    static std::string ValidChannelName(const std::string& raw);

    static void ResetForTests();  // forgets the record in force

private:
    std::map<std::string, ChannelConfig> dictConfigs;
    static inline std::optional<ChannelConfig> channelCfg;
};

}  // namespace Kesh
