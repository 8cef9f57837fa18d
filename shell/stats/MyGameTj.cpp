/*
 * Reports this game's events straight through TjManager, without asking it for its interface as
 * GameTJ does. The named events end in the CustomEvent overloads; those with attributes use
 * GameTJ's BuildMap and CheckAndLog, so both classes merge keys and refuse maps alike.
 */
#include "shell/stats/MyGameTj.h"

#include <algorithm>
#include <cctype>

#include "bridge/tj/TjManager.h"
#include "engine/core/common/Log.h"
#include "shell/ad/AD.h"

namespace Kesh {

void MyGameTj::LoadingShow() { CustomEvent("app_loading_show"); }

void MyGameTj::HomeShow() {
    if (homeshow) return;
    AD::OpenBanner();
    homeshow = true;
    CustomEvent("app_home_show");
}

void MyGameTj::VideoShow(const std::string& adPos) {
    // CheckAndLog tests only the keys, so an empty position would otherwise be sent as a value.
    if (adPos.empty()) return;
    CustomEvent("ad_video_ready", "ad_pos", adPos, {});
}

void MyGameTj::self_Start(const std::string& level, const std::vector<std::string>& keyValues) {
    // The level goes in first, so a "level" pair inside keyValues replaces its value but not its
    // place.
    CustomEvent("self_Start", "level", level, keyValues);
}

void MyGameTj::self_InGame(const std::string& level, const std::vector<std::string>& keyValues) {
    CustomEvent("self_InGame", "level", level, keyValues);
}

void MyGameTj::CustomEvent(const std::string& eventId, const std::string& label) {
    engine::Log::Info("=======> CustomEvent " + eventId + " - " + label);
    auto* tj = Zeph::TjManager::Instance();
    if (!tj) return;
    bool blank = std::all_of(label.begin(), label.end(), [](unsigned char c) { return std::isspace(c); });
    if (blank)
        tj->TJCustomEvent(eventId);
    else
        tj->TJCustomEvent(eventId, label);
}

void MyGameTj::CustomEvent(const std::string& eventId, const GameTJ::EventMap& map) {
    if (!GameTJ::CheckAndLog(eventId, map)) return;
    if (auto* tj = Zeph::TjManager::Instance()) tj->TJCustomEvent(eventId, map);
}

void MyGameTj::CustomEvent(const std::string& eventId, const std::string& key, const std::string& value,
                           const std::vector<std::string>& keyValues) {
    CustomEvent(eventId, GameTJ::BuildMap(key, value, keyValues));
}

}  // namespace Kesh
