#pragma once
// Ad codes and the SDK's ad result record, read from JSON over its Fields walk (a missing field or one
// of the wrong type keeps its default; blank or malformed text gives the default record).
#include <cstdint>
#include <string>
#include <string_view>

#include "bridge/extend/JsonRecord.h"

namespace Zeph {

enum class ADResult { NotReady = -1, Success = 0, Failed = 1 };
enum class ADRewardStatus { NoReward = 0, Plaque = 1, Stage1 = 2, Stage2 = 3, Stage3 = 4 };
enum class CoolSplash { Show = 0, Error = 1, Close = 2, Loading = 3, OpenSuccess = 4, OpenFail = 5 };

struct Error {
    std::string errMsg, errCode, err_code;
    const std::string& GetErrMsg() const { return errMsg; }
    const std::string& GetErrCode() const { return err_code.empty() ? errCode : err_code; }
    std::string ToString() const;
    template <class W>
    void Fields(W& walk) {
        walk.Optional("errMsg", errMsg);
        walk.Optional("errCode", errCode);
        walk.Optional("err_code", err_code);
    }
};

struct ADParam {
    std::string palatformName;  // the agent name
    std::string msg;
    std::string adName;  // the position name
    std::string adPos, adType, adSourceType;
    std::int32_t adResult = 1;
    std::int32_t code = 0;
    std::int32_t ecpm = 0;
    std::int32_t isPlayAgain = 1;
    std::int32_t rewardStatus = 0;
    std::string tradeId, sid, openType;
    std::int32_t status = 0;
    Error error;

    static ADParam FromJson(std::string_view text, bool* malformed = nullptr);

    const std::string& GetPositionName() const { return adName; }
    ADResult GetResult() const;  // 0 Success, 1 Failed, anything else NotReady
    int GetEcpm() const { return ecpm; }
    const std::string& GetSid() const { return sid; }
    const std::string& GetAgentName() const { return palatformName; }
    const std::string& GetOpenType() const { return openType; }
    const std::string& GetTradeId() const { return tradeId; }
    bool GetIsPlayAgain() const { return isPlayAgain == 0; }
    ADRewardStatus GetRewardStatus() const;  // 1..4 as they are, else NoReward
    std::string ToString() const;
    template <class W>
    void Fields(W& walk) {
        walk.Optional("palatformName", palatformName);
        walk.Optional("msg", msg);
        walk.Optional("adName", adName);
        walk.Optional("adPos", adPos);
        walk.Optional("adType", adType);
        walk.Optional("adSourceType", adSourceType);
        walk.Optional("adResult", adResult);
        walk.Optional("code", code);
        walk.Optional("ecpm", ecpm);
        walk.Optional("isPlayAgain", isPlayAgain);
        walk.Optional("rewardStatus", rewardStatus);
        walk.Optional("tradeId", tradeId);
        walk.Optional("sid", sid);
        walk.Optional("openType", openType);
        walk.Optional("status", status);
        walk.Optional("error", error);
    }
};

// A native ad's rectangle in screen pixels.
struct AdRect {
    int w = 0, h = 0, x = 0, y = 0;
    std::string ToJson() const;  // {"w":..,"h":..,"x":..,"y":..} without spaces
    template <class W>
    void Fields(W& walk) {
        walk.Optional("w", w);
        walk.Optional("h", h);
        walk.Optional("x", x);
        walk.Optional("y", y);
    }
};

}  // namespace Zeph
