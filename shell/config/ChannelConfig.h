#pragma once
// One channel's record of switches in "mygameconfig.json", with the defaults of a new record.
#include <nlohmann/json.hpp>
#include <string>

namespace Kesh {

struct ChannelConfig {
    std::string channel;  // records with a blank name are ignored
    int initCoin = 0;
    int initGems = 0;
    bool iap = true;
    bool skipIAP = false;
    bool notify = true;
    bool oppoHutui = true;
    bool moregame = false;
    bool allUnlock = false;
    bool wxLogin = false;
    bool skipBanner = false;
    bool skipLoadmsg = false;
    bool skipAd = false;
    bool skipPlaqueAd = false;
    bool tool = false;
    std::string contact_us;
    bool hongbaoShow = false;
    bool HW_YSZC = false;

    // A field that is missing or of another type keeps its default.
    static ChannelConfig FromJson(const nlohmann::json& record);
    nlohmann::ordered_json ToJson() const;  // fields in declaration order
};

}  // namespace Kesh
