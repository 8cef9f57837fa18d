/*
 * Reads and writes push messages, policies and the publisher's push lists. Fixed members go
 * through the shared record reader, while parts whose names are not known beforehand, the extra
 * map and the lists, are walked by hand with ordered JSON.
 */
#include "bridge/core/PushRecords.h"

#include "bridge/BridgeText.h"
#include "engine/platform/storage/Json.h"

namespace Zeph {

using nlohmann::ordered_json;
using R = BridgeText;

namespace {

// The configuration's own values arrive as text or as numbers; both are kept as text.
template <class Json>
void ReadText(const Json& j, const char* name, std::string& out) {
    auto it = j.find(name);
    // Without the null test, dump() below would store the text "null".
    if (it == j.end() || it->is_null()) return;
    out = it->is_string() ? it->template get<std::string>() : it->dump();
}

}  // namespace

PushBody PushBody::FromJson(std::string_view text) {
    PushBody b;
    if (R::IsBlank(text)) return b;
    // The false argument turns off exceptions: malformed text comes back as a discarded value,
    // which is tested next.
    const auto j = ordered_json::parse(text, nullptr, false);  // ordered: extra keeps the sender's order
    if (j.is_discarded() || !j.is_object()) return b;
    if (auto it = j.find("msg"); it != j.end() && it->is_object()) {
        ReadFields(*it, b.msg);
    }
    // Entries that are not strings are left out: {"a":"1","b":2} keeps just a.
    if (auto it = j.find("extra"); it != j.end() && it->is_object())
        for (auto& [k, v] : it->items())
            if (v.is_string()) b.extra.emplace_back(k, v.template get<std::string>());
    return b;
}

std::string PushBody::ToString() const {
    ordered_json extraJson = ordered_json::object();
    for (const auto& [k, v] : extra) extraJson[k] = v;
    // Both members are written even when empty.
    return engine::Json::Dump(ordered_json{{"msg", RecordWriter::Write(msg)}, {"extra", extraJson}});
}

PushPolicy PushPolicy::FromJson(std::string_view text) { return ReadRecord<PushPolicy>(text); }

std::string PushPolicy::ToString() const { return engine::Json::Dump(RecordWriter::Write(*this)); }

const std::vector<PushListItem>* PushConfig::List(std::string_view name) const {
    // The returned pointer refers into lists, so it holds only while lists is unchanged.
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
    // The member name becomes the list name. Elements that are not objects are skipped, and an
    // empty array still makes an empty list, so List can tell it from an absent one.
    for (auto& [name, value] : j.items()) {
        if (!value.is_array()) continue;
        std::vector<PushListItem> items;
        for (const auto& e : value)
            if (e.is_object()) {
                PushListItem item;
                ReadFields(e, item);
                items.push_back(std::move(item));
            }
        c.lists.emplace_back(name, std::move(items));
    }
    return c;
}

std::string PushConfig::ToString() const {
    ordered_json j;
    // Parsed back so that it is nested as an object, not as quoted text.
    j["gameConfig"] = ordered_json::parse(gameConfig.ToString());
    for (const auto& [name, items] : lists) {
        ordered_json list = ordered_json::array();
        for (const auto& i : items) list.push_back(RecordWriter::Write(i));
        j[name] = list;
    }
    // Written after the lists, so the output order can differ from that of the text read. If a
    // list has one of these three names, the text replaces it.
    j["projectStatus"] = projectStatus;
    j["plaqueRate"] = plaqueRate;
    j["projectVer"] = projectVer;
    return engine::Json::Dump(j);
}

}  // namespace Zeph
