#pragma once
// This game's own statistics events: loading hand-over, first home screen, rewarded offers shown
// ready, level start and level time. Same logging and blank-key rules as GameTJ.
#include <string>
#include <vector>

#include "shell/stats/GameTJ.h"

namespace Kesh {

class MyGameTj final {
public:
    // Events of the game
    static void LoadingShow();                        // "app_loading_show"
    static void HomeShow();                           // once per run: opens the banner, "app_home_show"
    static void VideoShow(const std::string& adPos);  // "ad_video_ready" with "ad_pos"; empty name: nothing
    static void self_Start(const std::string& level, const std::vector<std::string>& keyValues);
    static void self_InGame(const std::string& level, const std::vector<std::string>& keyValues);

    // Custom events (same forms as GameTJ, sent through the manager's forwarders)
    static void CustomEvent(const std::string& eventId, const std::string& label = "");
    static void CustomEvent(const std::string& eventId, const GameTJ::EventMap& map);
    static void CustomEvent(const std::string& eventId, const std::string& key, const std::string& value,
                            const std::vector<std::string>& keyValues);

    static inline bool homeshow = false;
    static void ResetForTests() { homeshow = false; }
};

}  // namespace Kesh
