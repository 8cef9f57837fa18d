#include "bridge/core/PushRecords.h"

#include "bridge/BridgeText.h"
#include "engine/platform/Json.h"

namespace Zeph {

using nlohmann::ordered_json;
using R = BridgeText;

namespace {

// Values of promotion lists and ids arrive as text or as numbers; both are kept as text.
template <class Json>
void ReadText(const Json& j, const char* name, std::string& out) {
    auto it = j.find(name);
    if (it == j.end() || it->is_null()) return;
    out = it->is_string() ? it->template get<std::string>() : it->dump();
}

template <class Json>
PushListItem ReadItem(const Json& e) {
    PushListItem i;
    ReadText(e, "gameIntroduce", i.gameIntroduce);
    ReadText(e, "pushAppID", i.pushAppID);
    ReadText(e, "extraData", i.extraData);
    ReadText(e, "openPath", i.openPath);
    ReadText(e, "icon", i.icon);
    ReadText(e, "gameStar", i.gameStar);
    ReadText(e, "plist", i.plist);
    ReadText(e, "gameName", i.gameName);
    ReadText(e, "param", i.param);
    ReadText(e, "pushImage", i.pushImage);
    ReadText(e, "extra", i.extra);
    ReadText(e, "id", i.id);
    ReadText(e, "open", i.open);
    ReadText(e, "placement", i.placement);
    return i;
}

ordered_json WriteItem(const PushListItem& i) {
    return ordered_json{{"gameIntroduce", i.gameIntroduce},
                        {"pushAppID", i.pushAppID},
                        {"extraData", i.extraData},
                        {"openPath", i.openPath},
                        {"icon", i.icon},
                        {"gameStar", i.gameStar},
                        {"plist", i.plist},
                        {"gameName", i.gameName},
                        {"param", i.param},
                        {"pushImage", i.pushImage},
                        {"extra", i.extra},
                        {"id", i.id},
                        {"open", i.open},
                        {"placement", i.placement}};
}

}  // namespace

PushBody PushBody::FromJson(std::string_view text) {
    PushBody b;
    if (R::IsBlank(text)) return b;
    const auto j = ordered_json::parse(text, nullptr, false);  // ordered: extra keeps the sender's order
    if (j.is_discarded() || !j.is_object()) return b;
    if (auto it = j.find("msg"); it != j.end() && it->is_object()) {
        ReadText(*it, "title", b.msg.title);
        ReadText(*it, "subtitle", b.msg.subtitle);
        ReadText(*it, "body", b.msg.body);
        ReadText(*it, "img", b.msg.img);
    }
    if (auto it = j.find("extra"); it != j.end() && it->is_object())
        for (auto& [k, v] : it->items())
            if (v.is_string()) b.extra.emplace_back(k, v.template get<std::string>());
    return b;
}

std::string PushBody::ToString() const {
    ordered_json extraJson = ordered_json::object();
    for (const auto& [k, v] : extra) extraJson[k] = v;
    return ordered_json{
        {"msg", {{"title", msg.title}, {"subtitle", msg.subtitle}, {"body", msg.body}, {"img", msg.img}}},
        {"extra", extraJson}}
        .dump();
}

PushPolicy PushPolicy::FromJson(std::string_view text) {
    PushPolicy p;
    if (auto j = R::ParseObject(text)) ReadText(*j, "start_time", p.start_time);
    return p;
}

std::string PushPolicy::ToString() const { return engine::Json::Dump(ordered_json{{"start_time", start_time}}); }

const std::vector<PushListItem>* PushConfig::List(std::string_view name) const {
    for (const auto& [n, items] : lists)
        if (n == name) return &items;
    return nullptr;
}

PushConfig PushConfig::FromJson(std::string_view text) {
    PushConfig c;
    if (R::IsBlank(text)) return c;
    const auto j = ordered_json::parse(text, nullptr, false);  // ordered: the lists keep the answer's order
    if (j.is_discarded() || !j.is_object()) return c;
    if (auto it = j.find("gameConfig"); it != j.end() && it->is_object())
        c.gameConfig = GameConfig::FromJson(it->dump());
    ReadText(j, "projectStatus", c.projectStatus);
    ReadText(j, "plaqueRate", c.plaqueRate);
    ReadText(j, "projectVer", c.projectVer);
    for (auto& [name, value] : j.items()) {
        if (!value.is_array()) continue;
        std::vector<PushListItem> items;
        for (const auto& e : value)
            if (e.is_object()) items.push_back(ReadItem(e));
        c.lists.emplace_back(name, std::move(items));
    }
    return c;
}

std::string PushConfig::ToString() const {
    ordered_json j;
    j["gameConfig"] = ordered_json::parse(gameConfig.ToString());
    for (const auto& [name, items] : lists) {
        ordered_json list = ordered_json::array();
        for (const auto& i : items) list.push_back(WriteItem(i));
        j[name] = list;
    }
    j["projectStatus"] = projectStatus;
    j["plaqueRate"] = plaqueRate;
    j["projectVer"] = projectVer;
    return engine::Json::Dump(j);
}

}  // namespace Zeph
