#pragma once
// Statistics of the level flow and generic custom events, sent through the bridge's statistics
// manager. Every event is logged before it is sent; an event with a blank attribute key is only logged.
#include <map>
#include <string>
#include <vector>

#include "engine/core/Event.h"

namespace Kesh {

class GameTJ final {
public:
    using EventMap = std::vector<std::pair<std::string, std::string>>;  // kept in insertion order

    // Levels
    static void Level_Enter(int id);  // the id as decimal text
    static void Level_Enter(const std::string& levelName);
    static void Level_Succ();  // the last entered level, empty score
    static void Level_Fail();

    // Custom events
    static void CustomEvent(const std::string& eventId, const std::string& label);  // blank label: no label
    static void CustomEvent(const std::string& eventId, const EventMap& map);
    static void CustomEvent(const std::string& eventId, const std::string& key, const std::string& value,
                            const std::vector<std::string>& keyValues);  // pairs after key/value; odd tail ignored

    // Video ad events (nothing raises them)
    static inline engine::Event<const std::string&> onVideoAdShow, onVideoAdPlay, onVideoAdSuccess, onVideoAdFail;
    static void initVideoAdEvents() {}
    static std::string videoAdEventId(const std::string& adName) { return adName; }

    static inline std::string currLevelName;

    // Shared by both statistics classes: builds the map of key/value pairs, applies the blank-key rule,
    // logs, and returns whether the event may be sent.
    static EventMap BuildMap(const std::string& key, const std::string& value,
                             const std::vector<std::string>& keyValues);
    static bool CheckAndLog(const std::string& eventId, const EventMap& map);

    static void ResetForTests() { currLevelName.clear(); }
};

}  // namespace Kesh
