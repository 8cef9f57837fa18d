#include "bridge/social/SocialUserInfo.h"

#include <nlohmann/json.hpp>

#include "bridge/BridgeText.h"

namespace Zeph {

std::string SocialUserInfo::ToString() const {
    const std::string maskedToken = accesstoken.empty() ? std::string() : std::string("***");
    return nlohmann::ordered_json{{"openid", openid},
                                  {"accesstoken", maskedToken},
                                  {"nickname", nickname},
                                  {"headimgUrl", headimgUrl},
                                  {"userInfo", userInfo}}
        .dump();
}

std::string SocialUserInfo::GetValueByKey(const std::string& key) const {
    if (userInfo.empty()) return "";
    auto j = BridgeText::ParseObject(userInfo);
    if (!j) return "";
    auto it = j->find(key);
    if (it == j->end()) return "";
    return it->is_string() ? it->get<std::string>() : it->dump();
}

}  // namespace Zeph
