#include "bridge/core/CoreRecords.h"

#include "bridge/BridgeText.h"

namespace Zeph {

using nlohmann::ordered_json;
using R = BridgeText;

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
    return j.dump();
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
    return ordered_json{{"left", left}, {"top", top}, {"right", right}, {"bottom", bottom}}.dump();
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
    return ordered_json{{"requestCode", requestCode}, {"status", status}, {"list", list}}.dump();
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
    return ordered_json{{"ordertList", list}}.dump();
}

ReportInfo ReportInfo::FromJson(std::string_view text) {
    ReportInfo r;
    if (auto j = R::ParseObject(text)) {
        R::Read(*j, "msg", r.msg);
        R::Read(*j, "ret", r.ret);
    }
    return r;
}

}  // namespace Zeph
