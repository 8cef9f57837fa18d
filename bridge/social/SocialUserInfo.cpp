/*
 * Converts a user record from and to JSON and looks up single values in its nested userInfo text.
 * FromJson brings userInfo into text form, which GetValueByKey parses again on each call.
 */
#include "bridge/social/SocialUserInfo.h"

#include <nlohmann/json.hpp>

#include "bridge/BridgeText.h"
#include "engine/platform/storage/Json.h"

namespace Zeph {

SocialUserInfo SocialUserInfo::FromJson(std::string_view text) {
    SocialUserInfo info;
    auto j = BridgeText::ParseObject(text);
    if (!j) return info;
    BridgeText::Read(*j, "openid", info.openid);
    BridgeText::Read(*j, "accesstoken", info.accesstoken);
    BridgeText::Read(*j, "nickname", info.nickname);
    BridgeText::Read(*j, "headimgUrl", info.headimgUrl);
    // Accepts the nested user as text or as an object; an object is dumped to text, and other
    // types leave the field empty.
    if (auto it = j->find("userInfo"); it != j->end()) {
        if (it->is_string())
            info.userInfo = it->get<std::string>();
        else if (it->is_object())
            info.userInfo = it->dump();
    }
    return info;
}

std::string SocialUserInfo::ToString() const {
    // An empty token stays empty, so a log still shows whether one was present.
    const std::string maskedToken = accesstoken.empty() ? std::string() : std::string("***");
    return engine::Json::Dump(nlohmann::ordered_json{{"openid", openid},
                                                     {"accesstoken", maskedToken},
                                                     {"nickname", nickname},
                                                     {"headimgUrl", headimgUrl},
                                                     {"userInfo", userInfo}});
}

std::string SocialUserInfo::GetValueByKey(const std::string& key) const {
    if (userInfo.empty()) return "";
    auto j = BridgeText::ParseObject(userInfo);
    if (!j) return "";
    auto it = j->find(key);
    if (it == j->end()) return "";
    // Strings come back without quotes and other types as JSON text: for {"age":7}, the key "age"
    // gives "7".
    return it->is_string() ? it->get<std::string>() : it->dump();
}

}  // namespace Zeph
