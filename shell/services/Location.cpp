/*
 * Looks up the player's location by IP and keeps the latest reply. GetLocationInfo builds the
 * address with RequestUrl and hands it to GameCtrl, whose callback passes the reply text to
 * OnReply. There the from_json overloads turn the JSON into nested structs, field by field through
 * Read, so an incomplete reply still converts.
 */
#include "shell/services/Location.h"

#include "engine/core/common/Log.h"
#include "engine/platform/http/Http.h"
#include "engine/platform/storage/Json.h"
#include "shell/game/GameCtrl.h"
#include "shell/services/ShellSettings.h"

namespace Kesh {

namespace {
// A field of the reply; a missing one, or one of another type, keeps the default.
template <class T>
void Read(const nlohmann::json& j, const char* key, T& out) {
    auto it = j.find(key);
    if (it == j.end()) return;
    if constexpr (std::is_same_v<T, std::string>) {
        if (it->is_string()) out = it->get<std::string>();
    } else if constexpr (std::is_same_v<T, int>) {
        // An integer field may arrive as a number or as text, so both forms are taken.
        if (it->is_number_integer()) out = it->get<int>();
        if (it->is_string()) out = static_cast<int>(GameCtrl::ParseInt(it->get<std::string>()));
    } else {
        // get finds the from_json overload for T by argument-dependent lookup, so those overloads
        // must stay in namespace Kesh.
        if (it->is_object()) out = it->get<T>();
    }
}
}  // namespace

void from_json(const nlohmann::json& j, Location::LocationPoint& v) {
    Read(j, "x", v.x);
    Read(j, "y", v.y);
}
void from_json(const nlohmann::json& j, Location::LocationAddressDetail& v) {
    Read(j, "city", v.city);
    Read(j, "city_code", v.city_code);
    Read(j, "district", v.district);
    Read(j, "province", v.province);
    Read(j, "street", v.street);
    Read(j, "street_number", v.street_number);
}
void from_json(const nlohmann::json& j, Location::LocationContent& v) {
    Read(j, "address", v.address);
    Read(j, "address_detail", v.address_detail);
    Read(j, "point", v.point);
}
void from_json(const nlohmann::json& j, Location::LocationInfo& v) {
    Read(j, "address", v.address);
    Read(j, "content", v.content);
    Read(j, "status", v.status);
}

std::string Location::RequestUrl() {
    const ShellSettings& settings = ShellSettings::Get();
    // A copy, because the loop trims it: a host ending in "/" would otherwise give
    // "//location/ip".
    std::string host = settings.locationHost;
    while (!host.empty() && host.back() == '/') host.pop_back();
    if (host.empty() || settings.locationAk.empty()) return "";
    return host + "/location/ip?ak=" + engine::Http::UrlEncode(settings.locationAk) + "&coor=bd09ll";
}

void Location::GetLocationInfo() {
    const std::string url = RequestUrl();
    if (url.empty()) {
        engine::Log::Warning("GetLocationInfo: no location host or access key in the settings");
        return;
    }
    GameCtrl::inst()->LoadWebText(url, [](std::string text) { OnReply(text); });
}

void Location::OnReply(const std::string& text) {
    engine::Log::Info("GetLocationInfo response: " + text);
    auto parsed = engine::Json::Parse(text);
    if (!parsed || !parsed->is_object()) return;
    // Built as a new object, so fields missing from this reply hold defaults, not the previous
    // reply's values, and holders of the old pointer keep the old data. The status is stored
    // without being examined; readers must look at it themselves.
    info = std::make_shared<LocationInfo>(parsed->get<LocationInfo>());
}

}  // namespace Kesh
