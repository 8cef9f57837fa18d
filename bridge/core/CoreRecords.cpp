#include "bridge/core/CoreRecords.h"

#include "bridge/BridgeText.h"
#include "engine/platform/Json.h"

namespace Zeph {

using nlohmann::ordered_json;
using R = BridgeText;

namespace {

// Text members that services also send as numbers (coordinates) or as nested JSON (the config
// blocks): anything but a string or null is kept as its compact JSON text.
void ReadText(const nlohmann::json& j, const char* name, std::string& out) {
    auto it = j.find(name);
    if (it == j.end() || it->is_null()) return;
    out = it->is_string() ? it->get<std::string>() : it->dump();
}

}  // namespace

UpdateInfo::UpdateFlags UpdateInfo::UpdateFlag() const {
    if (flag == "2") return UpdateFlags::Optional;
    if (flag == "1") return UpdateFlags::Force;
    return UpdateFlags::None;
}

bool UpdateInfo::CanUpdate() const {
    return UpdateFlag() != UpdateFlags::None && !R::IsBlank(version) && !R::IsBlank(downurl);
}

std::string UpdateInfo::GetDownurl() const { return UpdateFlag() == UpdateFlags::None ? "" : downurl; }
std::string UpdateInfo::GetVersion() const { return UpdateFlag() == UpdateFlags::None ? "" : version; }

UpdateInfo UpdateInfo::FromJson(std::string_view text) {
    UpdateInfo u;
    if (auto j = R::ParseObject(text)) {
        R::Read(*j, "server", u.server);
        R::Read(*j, "progressType", u.progressType);
        R::Read(*j, "flag", u.flag);
        R::Read(*j, "downurl", u.downurl);
        R::Read(*j, "domain", u.domain);
        R::Read(*j, "resultCode", u.resultCode);
        R::Read(*j, "notifyIcon", u.notifyIcon);
        R::Read(*j, "version", u.version);
        R::Read(*j, "tips", u.tips);
    }
    return u;
}

std::string UpdateInfo::ToString() const {
    ordered_json j{{"server", server},
                   {"progressType", progressType},
                   {"flag", flag},
                   {"downurl", downurl},
                   {"domain", domain},
                   {"resultCode", resultCode},
                   {"notifyIcon", notifyIcon},
                   {"version", version},
                   {"tips", tips}};
    return engine::Json::Dump(j);
}

SafeArea SafeArea::FromJson(std::string_view text) {
    SafeArea s;
    if (auto j = R::ParseObject(text)) {
        R::Read(*j, "left", s.left);
        R::Read(*j, "top", s.top);
        R::Read(*j, "right", s.right);
        R::Read(*j, "bottom", s.bottom);
    }
    return s;
}

std::string SafeArea::ToString() const {
    return engine::Json::Dump(ordered_json{{"left", left}, {"top", top}, {"right", right}, {"bottom", bottom}});
}

Permission Permission::FromJson(std::string_view text) {
    Permission p;
    if (auto j = R::ParseObject(text)) {
        R::Read(*j, "requestCode", p.requestCode);
        R::Read(*j, "status", p.status);
        auto it = j->find("list");
        if (it != j->end() && it->is_array()) {
            for (const auto& e : *it) {
                if (!e.is_object()) continue;
                PermissionItem item;
                R::Read(e, "permission", item.permission);
                R::Read(e, "grantResult", item.grantResult);
                p.list.push_back(item);
            }
        }
    }
    return p;
}

std::string Permission::ToString() const {
    ordered_json list = ordered_json::array();
    for (const auto& i : this->list) list.push_back({{"permission", i.permission}, {"grantResult", i.grantResult}});
    return engine::Json::Dump(ordered_json{{"requestCode", requestCode}, {"status", status}, {"list", list}});
}

Order Order::FromJson(std::string_view text) {
    Order o;
    if (auto j = R::ParseObject(text)) {
        auto it = j->find("ordertList");
        if (it != j->end() && it->is_array()) {
            for (const auto& e : *it) {
                if (!e.is_object()) continue;
                OrdertListItem item;
                R::Read(e, "kbOrderId", item.kbOrderId);
                R::Read(e, "orderId", item.orderId);
                R::Read(e, "productId", item.productId);
                R::Read(e, "quantity", item.quantity);
                o.ordertList.push_back(item);
            }
        }
    }
    return o;
}

std::string Order::ToString() const {
    ordered_json list = ordered_json::array();
    for (const auto& i : ordertList)
        list.push_back(
            {{"kbOrderId", i.kbOrderId}, {"orderId", i.orderId}, {"productId", i.productId}, {"quantity", i.quantity}});
    return engine::Json::Dump(ordered_json{{"ordertList", list}});
}

ReportInfo ReportInfo::FromJson(std::string_view text) {
    ReportInfo r;
    if (auto j = R::ParseObject(text)) {
        R::Read(*j, "msg", r.msg);
        R::Read(*j, "ret", r.ret);
    }
    return r;
}

LocationInfo LocationInfo::FromJson(std::string_view text) {
    LocationInfo info;
    if (auto j = R::ParseObject(text)) {
        ReadText(*j, "ip", info.ip);
        auto it = j->find("location");
        if (it != j->end() && it->is_object()) {
            Location& l = info.location;
            ReadText(*it, "city", l.city);
            ReadText(*it, "country_code", l.country_code);
            ReadText(*it, "country_name", l.country_name);
            ReadText(*it, "latitude", l.latitude);
            ReadText(*it, "longitude", l.longitude);
            ReadText(*it, "province", l.province);
        }
    }
    return info;
}

std::string LocationInfo::ToString() const {
    const Location& l = location;
    return ordered_json{{"ip", ip},
                        {"location",
                         {{"city", l.city},
                          {"country_code", l.country_code},
                          {"country_name", l.country_name},
                          {"latitude", l.latitude},
                          {"longitude", l.longitude},
                          {"province", l.province}}}}
        .dump();
}

GameSystemShareInfo GameSystemShareInfo::FromJson(std::string_view text) {
    GameSystemShareInfo s;
    if (auto j = R::ParseObject(text)) {
        ReadText(*j, "sharePos", s.sharePos);
        ReadText(*j, "shareLoginId", s.shareLoginId);
        ReadText(*j, "imageUrl", s.imageUrl);
        ReadText(*j, "title", s.title);
        ReadText(*j, "imageUrlId", s.imageUrlId);
        ReadText(*j, "shareGiftInfo", s.shareGiftInfo);
    }
    return s;
}

std::string GameSystemShareInfo::ToString() const {
    return ordered_json{{"sharePos", sharePos}, {"shareLoginId", shareLoginId}, {"imageUrl", imageUrl},
                        {"title", title},       {"imageUrlId", imageUrlId},     {"shareGiftInfo", shareGiftInfo}}
        .dump();
}

PrivacyConfig PrivacyConfig::FromJson(std::string_view text) {
    PrivacyConfig p;
    if (auto j = R::ParseObject(text)) {
        R::Read(*j, "company", p.company);
        R::Read(*j, "title", p.title);
        R::Read(*j, "headerBgColor", p.headerBgColor);
        R::Read(*j, "isShowHeader", p.isShowHeader);
    }
    return p;
}

std::string PrivacyConfig::ToString() const {
    return ordered_json{
        {"company", company}, {"title", title}, {"headerBgColor", headerBgColor}, {"isShowHeader", isShowHeader}}
        .dump();
}

GameConfig GameConfig::FromJson(std::string_view text) {
    GameConfig g;
    if (auto j = R::ParseObject(text)) {
        ReadText(*j, "mirel_ad_flag", g.mirel_ad_flag);
        ReadText(*j, "config", g.config);
        ReadText(*j, "cash", g.cash);
        ReadText(*j, "late_config", g.late_config);
        ReadText(*j, "level_config", g.level_config);
    }
    return g;
}

std::string GameConfig::ToString() const {
    return ordered_json{{"mirel_ad_flag", mirel_ad_flag},
                        {"config", config},
                        {"cash", cash},
                        {"late_config", late_config},
                        {"level_config", level_config}}
        .dump();
}

}  // namespace Zeph
