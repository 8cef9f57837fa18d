/*
 * Converts a channel's settings between JSON and the struct. Both directions list the same keys by
 * hand, so a new setting has to be added to each with the same spelling, or it is lost on reading
 * or writing.
 */
#include "shell/config/ChannelConfig.h"

#include "engine/platform/storage/Json.h"

namespace Kesh {

ChannelConfig ChannelConfig::FromJson(const nlohmann::json& r) {
    using engine::Json;
    // Starts from the struct's defaults. Each line below passes the field's present value as the
    // fallback, so a setting the JSON leaves out keeps its default: without "initCoin", c.initCoin
    // stays as declared.
    ChannelConfig c;
    c.channel = Json::GetString(r, "channel", c.channel);
    c.initCoin = Json::GetInt(r, "initCoin", c.initCoin);
    c.initGems = Json::GetInt(r, "initGems", c.initGems);
    c.iap = Json::GetBool(r, "iap", c.iap);
    c.skipIAP = Json::GetBool(r, "skipIAP", c.skipIAP);
    c.notify = Json::GetBool(r, "notify", c.notify);
    c.oppoHutui = Json::GetBool(r, "oppoHutui", c.oppoHutui);
    c.moregame = Json::GetBool(r, "moregame", c.moregame);
    c.allUnlock = Json::GetBool(r, "allUnlock", c.allUnlock);
    c.wxLogin = Json::GetBool(r, "wxLogin", c.wxLogin);
    c.skipBanner = Json::GetBool(r, "skipBanner", c.skipBanner);
    c.skipLoadmsg = Json::GetBool(r, "skipLoadmsg", c.skipLoadmsg);
    c.skipAd = Json::GetBool(r, "skipAd", c.skipAd);
    c.skipPlaqueAd = Json::GetBool(r, "skipPlaqueAd", c.skipPlaqueAd);
    c.tool = Json::GetBool(r, "tool", c.tool);
    c.contact_us = Json::GetString(r, "contact_us", c.contact_us);
    c.hongbaoShow = Json::GetBool(r, "hongbaoShow", c.hongbaoShow);
    c.HW_YSZC = Json::GetBool(r, "HW_YSZC", c.HW_YSZC);
    // Keys not listed above are never read, so they are gone after reading a document and writing
    // it back.
    return c;
}

nlohmann::ordered_json ChannelConfig::ToJson() const {
    // The ordered type keeps the keys in the sequence written here, where plain nlohmann::json
    // would sort them by name. The library builds an object because each inner element is a pair
    // that starts with a string.
    return nlohmann::ordered_json{{"channel", channel},
                                  {"initCoin", initCoin},
                                  {"initGems", initGems},
                                  {"iap", iap},
                                  {"skipIAP", skipIAP},
                                  {"notify", notify},
                                  {"oppoHutui", oppoHutui},
                                  {"moregame", moregame},
                                  {"allUnlock", allUnlock},
                                  {"wxLogin", wxLogin},
                                  {"skipBanner", skipBanner},
                                  {"skipLoadmsg", skipLoadmsg},
                                  {"skipAd", skipAd},
                                  {"skipPlaqueAd", skipPlaqueAd},
                                  {"tool", tool},
                                  {"contact_us", contact_us},
                                  {"hongbaoShow", hongbaoShow},
                                  {"HW_YSZC", HW_YSZC}};
}

}  // namespace Kesh
