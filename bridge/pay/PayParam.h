/*
 * Declares the order that is sent for a purchase and the records that come back or are reported
 * about it. PayParam is filled by one of two constructors, may gain an order id and extra
 * parameters afterwards, and is then serialised. FeeItem, QueryOrderInfo and PayChargeParam each
 * list their keys once in a Fields template, which a reader or writer object walks. LostTrade is
 * plain data without such a list.
 */
#pragma once
// Purchase orders and the payment records. ToDic/ToJson write their keys in the fixed order
// id, price, payDesc, payCode, userdata, giftId, giftType, giftNum, giftPrice, levelId, tokenType,
// custom, payPush, userId, isUseConfig, extParams.
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "bridge/android/JavaSide.h"
#include "bridge/extend/JsonRecord.h"

namespace Zeph {

// PayFail is 0, but cancel (-1) and network error (2) are nonzero, so compare with PaySuccess
// rather than testing the number for truth.
enum class PayStatus { PaySuccess = 1, PayFail = 0, PayCancel = -1, PayNetError = 2 };

struct PayParam {
    // A configured order: price and description come from the SDK's configuration.
    PayParam(std::string payId, std::string giftId, std::string giftType, int giftNum, int giftPrice,
             std::string levelId, std::string tokenType, std::string custom, std::string payPush, std::string userId);
    // A priced order.
    PayParam(std::string payId, int price, std::string payDesc, std::string payCode, std::string giftId,
             std::string giftType, int giftNum, int giftPrice, std::string levelId, std::string tokenType,
             std::string custom, std::string payPush, std::string userId);

    JavaMap ToDic() const;       // every value as text
    std::string ToJson() const;  // price, giftNum, giftPrice as numbers; extParams as a JSON string

    const std::string& PayId() const { return _payId; }
    const std::string& UserData() const { return _userData; }
    // An empty push value is reported as "1". Both serialisers go through this getter, while
    // _payPush itself stays empty.
    std::string PayPush() const { return _payPush.empty() ? "1" : _payPush; }
    bool IsUseConfig() const { return _isUseConfig; }
    const std::string& OrderId() const { return _orderId; }
    void SetOrderId(std::string value) { _orderId = std::move(value); }

    std::string _payId;
    int _price = 0;
    std::string _payDesc, _payCode, _userData, _giftId, _giftType;
    int _giftPrice = 0;
    int _giftNum = 1;
    std::string _levelId, _tokenType, _custom, _payPush, _userId;
    // Neither constructor takes this map; fill it before serialising. Keys come out sorted, as
    // std::map iterates.
    std::map<std::string, std::string> extraParam;
    // Set by the choice of constructor: true for a configured order, false for a priced one.
    // ToJson depends on it for payDesc and payCode.
    bool _isUseConfig = true;
    // Empty until SetOrderId is called, and written by neither ToDic nor ToJson.
    std::string _orderId;
};

struct FeeItem {
    int ID = 0;
    int price = 0;
    std::string code, desc, giftPercent;
    static std::optional<FeeItem> FromJson(std::string_view text);  // none for blank or malformed text
    template <class W>
    void Fields(W& walk) {
        // The first argument is the external key and is case-sensitive, so "ID" must stay in
        // capitals. Members are passed by reference, which lets a walker fill them.
        walk.Optional("ID", ID);
        walk.Optional("price", price);
        walk.Optional("code", code);
        walk.Optional("desc", desc);
        walk.Optional("giftPercent", giftPercent);
    }
};

struct QueryOrderInfo {
    std::string payDesc;
    int code = 0;
    std::string expireTime, payType;
    // "-1" here and in payId marks a value that no reply has supplied, which keeps it apart from a
    // price of "0".
    std::string payPrice = "-1";
    std::string isConsume;
    std::string payId = "-1";
    std::string retMsg, deviceId, tradeState;
    static QueryOrderInfo FromJson(std::string_view text);  // defaults for blank or malformed text
    template <class W>
    void Fields(W& walk) {
        walk.Optional("payDesc", payDesc);
        walk.Optional("code", code);
        walk.Optional("expireTime", expireTime);
        walk.Optional("payType", payType);
        walk.Optional("payPrice", payPrice);
        walk.Optional("isConsume", isConsume);
        walk.Optional("payId", payId);
        walk.Optional("retMsg", retMsg);
        walk.Optional("deviceId", deviceId);
        walk.Optional("tradeState", tradeState);
    }
};

struct LostTrade {
    std::string tradeId;
    // A number here, whereas PayParam and QueryOrderInfo hold payId as text, so moving between
    // them needs a conversion.
    int payId = 0;
    std::string userData;
};

struct PayChargeParam {
    // Every member is text, amounts and flags included, so callers format numbers before storing
    // them.
    std::string level_id, gift_id, gift_price, token_type, charge_money, pay_channel, payment_status, order_id,
        order_timestamp, is_replenish;
    std::string ToJson() const;
    template <class W>
    void Fields(W& walk) {
        walk.Optional("level_id", level_id);
        walk.Optional("gift_id", gift_id);
        walk.Optional("gift_price", gift_price);
        walk.Optional("token_type", token_type);
        walk.Optional("charge_money", charge_money);
        walk.Optional("pay_channel", pay_channel);
        walk.Optional("payment_status", payment_status);
        walk.Optional("order_id", order_id);
        walk.Optional("order_timestamp", order_timestamp);
        walk.Optional("is_replenish", is_replenish);
    }
};

}  // namespace Zeph
