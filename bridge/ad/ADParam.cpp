#include "bridge/ad/ADParam.h"

#include "bridge/BridgeText.h"
#include "engine/platform/Json.h"

namespace Zeph {

using nlohmann::ordered_json;
using R = BridgeText;

std::string Error::ToString() const {
    return engine::Json::Dump(ordered_json{{"errMsg", errMsg}, {"errCode", errCode}, {"err_code", err_code}});
}

ADParam ADParam::FromJson(std::string_view text, bool* malformed) {
    ADParam p;
    if (malformed) *malformed = false;
    if (R::IsBlank(text)) return p;
    auto j = R::ParseObject(text);
    if (!j) {
        if (malformed) *malformed = true;
        return p;
    }
    R::Read(*j, "palatformName", p.palatformName);
    R::Read(*j, "msg", p.msg);
    R::Read(*j, "adName", p.adName);
    R::Read(*j, "adPos", p.adPos);
    R::Read(*j, "adType", p.adType);
    R::Read(*j, "adSourceType", p.adSourceType);
    R::Read(*j, "adResult", p.adResult);
    R::Read(*j, "code", p.code);
    R::Read(*j, "ecpm", p.ecpm);
    R::Read(*j, "isPlayAgain", p.isPlayAgain);
    R::Read(*j, "rewardStatus", p.rewardStatus);
    R::Read(*j, "tradeId", p.tradeId);
    R::Read(*j, "sid", p.sid);
    R::Read(*j, "openType", p.openType);
    R::Read(*j, "status", p.status);
    if (auto e = j->find("error"); e != j->end() && e->is_object()) {
        R::Read(*e, "errMsg", p.error.errMsg);
        R::Read(*e, "errCode", p.error.errCode);
        R::Read(*e, "err_code", p.error.err_code);
    }
    return p;
}

ADResult ADParam::GetResult() const {
    if (adResult == 0) return ADResult::Success;
    if (adResult == 1) return ADResult::Failed;
    return ADResult::NotReady;
}

ADRewardStatus ADParam::GetRewardStatus() const {
    if (rewardStatus >= 1 && rewardStatus <= 4) return static_cast<ADRewardStatus>(rewardStatus);
    return ADRewardStatus::NoReward;
}

std::string ADParam::ToString() const {
    ordered_json j{{"palatformName", palatformName},
                   {"msg", msg},
                   {"adName", adName},
                   {"adPos", adPos},
                   {"adType", adType},
                   {"adSourceType", adSourceType},
                   {"adResult", adResult},
                   {"code", code},
                   {"ecpm", ecpm},
                   {"isPlayAgain", isPlayAgain},
                   {"rewardStatus", rewardStatus},
                   {"tradeId", tradeId},
                   {"sid", sid},
                   {"openType", openType},
                   {"status", status},
                   {"error", ordered_json::parse(error.ToString())}};
    return engine::Json::Dump(j);
}

std::string AdRect::ToJson() const { return engine::Json::Dump(ordered_json{{"w", w}, {"h", h}, {"x", x}, {"y", y}}); }

}  // namespace Zeph
