/*
 * Turns payment records into the forms that cross the bridge and reads fee and order replies back.
 * A PayParam is built as a configured or a priced order, then leaves through ToDic as text values
 * or through ToJson with numeric amounts. Both run extraParam through ExtParams, so it arrives as
 * one nested JSON string. The replies start with BridgeText::ParseObject, and the two readers
 * differ in how they report text that does not parse.
 */
#include "bridge/pay/PayParam.h"

#include <nlohmann/json.hpp>

#include "bridge/BridgeText.h"
#include "engine/platform/storage/Json.h"

namespace Zeph {

using nlohmann::ordered_json;
using R = BridgeText;

// _userData starts as a copy of custom, and this relies on declaration order: _userData is
// declared before _custom, so the copy is taken before custom is moved away. _price, _payDesc and
// _payCode keep their defaults, 0 and empty.
PayParam::PayParam(std::string payId, std::string giftId, std::string giftType, int giftNum, int giftPrice,
                   std::string levelId, std::string tokenType, std::string custom, std::string payPush,
                   std::string userId)
    : _payId(std::move(payId)),
      _userData(custom),
      _giftId(std::move(giftId)),
      _giftType(std::move(giftType)),
      _giftPrice(giftPrice),
      _giftNum(giftNum),
      _levelId(std::move(levelId)),
      _tokenType(std::move(tokenType)),
      _custom(std::move(custom)),
      _payPush(std::move(payPush)),
      _userId(std::move(userId)),
      _isUseConfig(true) {}

PayParam::PayParam(std::string payId, int price, std::string payDesc, std::string payCode, std::string giftId,
                   std::string giftType, int giftNum, int giftPrice, std::string levelId, std::string tokenType,
                   std::string custom, std::string payPush, std::string userId)
    : PayParam(std::move(payId), std::move(giftId), std::move(giftType), giftNum, giftPrice, std::move(levelId),
               std::move(tokenType), std::move(custom), std::move(payPush), std::move(userId)) {
    // A delegating constructor cannot initialise members itself, so the priced values are assigned
    // here, after the other constructor has set _isUseConfig to true.
    _price = price;
    _payDesc = std::move(payDesc);
    _payCode = std::move(payCode);
    _isUseConfig = false;
}

namespace {
std::string ExtParams(const std::map<std::string, std::string>& extra) {
    // Starting from object() makes an empty map come out as an empty object; a default-constructed
    // value would be null.
    ordered_json j = ordered_json::object();
    for (const auto& [k, v] : extra) j[k] = v;
    return engine::Json::Dump(j);
}
}  // namespace

JavaMap PayParam::ToDic() const {
    return {{"id", _payId},
            {"price", std::to_string(_price)},
            {"payDesc", _payDesc},
            {"payCode", _payCode},
            {"userdata", _userData},
            {"giftId", _giftId},
            {"giftType", _giftType},
            {"giftNum", std::to_string(_giftNum)},
            {"giftPrice", std::to_string(_giftPrice)},
            {"levelId", _levelId},
            {"tokenType", _tokenType},
            {"custom", _custom},
            {"payPush", PayPush()},
            {"userId", _userId},
            {"isUseConfig", _isUseConfig ? "1" : "0"},
            {"extParams", ExtParams(extraParam)}};
}

std::string PayParam::ToJson() const {
    ordered_json j;
    j["id"] = _payId;
    j["price"] = _price;
    // Description and code are blanked for a configured order even if the public fields were
    // filled later; ToDic passes them on unchanged.
    j["payDesc"] = _isUseConfig ? "" : _payDesc;
    j["payCode"] = _isUseConfig ? "" : _payCode;
    j["userdata"] = _userData;
    j["giftId"] = _giftId;
    j["giftType"] = _giftType;
    j["giftNum"] = _giftNum;
    j["giftPrice"] = _giftPrice;
    j["levelId"] = _levelId;
    j["tokenType"] = _tokenType;
    j["custom"] = _custom;
    j["payPush"] = PayPush();
    j["userId"] = _userId;
    j["isUseConfig"] = _isUseConfig ? "1" : "0";
    j["extParams"] = ExtParams(extraParam);
    return engine::Json::Dump(j);
}

std::optional<FeeItem> FeeItem::FromJson(std::string_view text) {
    auto j = R::ParseObject(text);
    if (!j) return std::nullopt;
    FeeItem f;
    ReadFields(*j, f);
    return f;
}

QueryOrderInfo QueryOrderInfo::FromJson(std::string_view text) {
    QueryOrderInfo q;
    if (auto j = R::ParseObject(text)) {
        ReadFields(*j, q);
        // The code also comes as text.
        if (auto it = j->find("code"); it != j->end() && it->is_string())
            q.code = R::ToInt(it->get<std::string>()).value_or(0);
    }
    return q;
}

std::string PayChargeParam::ToJson() const { return engine::Json::Dump(RecordWriter::Write(*this)); }

}  // namespace Zeph
