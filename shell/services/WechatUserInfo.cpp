/*
 * Converts a WeChat user record to and from JSON text, with or without its access token.
 */
#include "shell/services/WechatUserInfo.h"

#include <nlohmann/json.hpp>

#include "engine/platform/storage/Json.h"

namespace Kesh {

namespace {
nlohmann::ordered_json Record(const WechatUserInfo& u, bool withToken) {
    // ordered_json writes the keys in the order they are set here.
    nlohmann::ordered_json j;
    j["openid"] = u.openid;
    if (withToken) j["accesstoken"] = u.accesstoken;
    j["nickname"] = u.nickname;
    j["headimgUrl"] = u.headimgUrl;
    return j;
}
}  // namespace

std::string WechatUserInfo::json() const { return engine::Json::Dump(Record(*this, true)); }
std::string WechatUserInfo::jsonWithoutToken() const { return engine::Json::Dump(Record(*this, false)); }

// Returns false and leaves out untouched unless the text is a JSON object. A missing or non-string
// field becomes empty, so a record saved without its token reads back with an empty accesstoken.
bool WechatUserInfo::FromJson(const std::string& text, WechatUserInfo& out) {
    auto parsed = engine::Json::Parse(text);
    if (!parsed || !parsed->is_object()) return false;
    auto text_of = [&](const char* key) {
        auto it = parsed->find(key);
        return it != parsed->end() && it->is_string() ? it->get<std::string>() : std::string();
    };
    out.openid = text_of("openid");
    out.accesstoken = text_of("accesstoken");
    out.nickname = text_of("nickname");
    out.headimgUrl = text_of("headimgUrl");
    return true;
}

}  // namespace Kesh
