/*
 * Forwards the payment calls to the Java side by method name through AndroidBridge, and answers
 * one order query itself over HTTP. Simple calls go through Call, calls with a result through
 * CallFun with the expected type, and a few through the separate CallActivity functions.
 * QueryOrderInGame instead builds a signed request with the core and tool managers and reports
 * through a callback.
 */
#include "bridge/pay/PayAndroid.h"

#include <chrono>
#include <nlohmann/json.hpp>

#include "bridge/AndroidBridge.h"
#include "bridge/BridgeText.h"
#include "bridge/core/CoreManager.h"
#include "bridge/tool/ToolManager.h"

namespace Zeph {

namespace {
AndroidBridge& Bridge() { return AndroidBridge::Instance(); }
// For calls whose result is not needed. The name is plain text that the C++ compiler cannot check,
// so a misspelling only shows at run time.
void Call(const std::string& fn, const JavaArgs& args = {}) { Bridge().CallFun(fn, args); }
}  // namespace

// The overloads share one Java name and differ only in the number, types and order of the
// arguments, so keep each list exactly as it stands when editing.
void PayAndroid::OrderPay(int payId) { Call("orderPay", {payId}); }
void PayAndroid::OrderPay(int payId, int price) { Call("orderPay", {payId, price}); }
void PayAndroid::OrderPay(int payId, const std::string& userData) { Call("orderPay", {payId, userData}); }
void PayAndroid::OrderPay(int payId, int price, const std::string& userData) {
    Call("orderPay", {payId, price, userData});
}
// Sends the same argument types as OrderPayWithType, so only the Java method name tells the two
// requests apart.
void PayAndroid::OrderPay(int payId, int price, int type, const std::string& userData) {
    Call("orderPay", {payId, price, type, userData});
}
void PayAndroid::OrderPay(int payId, int price, const std::string& giftId, const std::string& giftType, int giftNum,
                          const std::string& levelId, const std::string& tokenType, const std::string& userdata,
                          const std::string& payPush) {
    Call("orderPay", {payId, price, giftId, giftType, giftNum, levelId, tokenType, userdata, payPush});
}
void PayAndroid::OrderPay(const std::string& payId, int price) { Call("orderPay", {payId, price}); }
void PayAndroid::OrderPay(const std::string& payId, const std::string& userData) {
    Call("orderPay", {payId, userData});
}
void PayAndroid::OrderPay(const std::string& payId, int price, const std::string& userData) {
    Call("orderPay", {payId, price, userData});
}
void PayAndroid::OrderPay(const std::string& payId, int price, int type, const std::string& userData) {
    Call("orderPay", {payId, price, type, userData});
}
void PayAndroid::OrderPay(const std::string& payId, int price, const std::string& giftId, const std::string& giftType,
                          int giftNum, const std::string& levelId, const std::string& tokenType,
                          const std::string& userdata, const std::string& payPush) {
    Call("orderPay", {payId, price, giftId, giftType, giftNum, levelId, tokenType, userdata, payPush});
}
// The flag goes ahead of the map here, the reverse of this method's own parameter order.
void PayAndroid::OrderPay(const JavaMap& dic, int isUseConfig) { Call("orderPay", {isUseConfig, dic}); }
void PayAndroid::OrderPay(const std::string& json) { Call("orderPay", {json}); }
bool PayAndroid::IsSupportExit() { return Bridge().CallFun<bool>("isSupportExit"); }
void PayAndroid::OpenExitGame() { Call("openExitGame"); }
bool PayAndroid::IsMoreGameBtn() { return Bridge().CallFun<bool>("isMoreGameBtn"); }
void PayAndroid::OpenMoreGame() { Call("openMoreGame"); }
bool PayAndroid::IsPayReady() { return Bridge().CallFun<bool>("isPayReady"); }
std::string PayAndroid::GetDefaultFeeInfo() { return Bridge().CallFun<std::string>("getDefaultFeeInfo"); }
// The result type is spelled std::int32_t because the bridge call is chosen by its template
// argument.
int PayAndroid::GetDefaultPayType() { return Bridge().CallFun<std::int32_t>("getDefaultPayType"); }
bool PayAndroid::IsBillingPointExist(const std::string& bp) {
    return Bridge().CallFun<bool>("isBillingPointExist", {bp});
}
int PayAndroid::GetButtonType(int id) { return Bridge().CallFun<std::int32_t>("getButtonType", {id}); }
int PayAndroid::GetMarketType() { return Bridge().CallFun<std::int32_t>("getMarketType"); }
int PayAndroid::GetGiftCtrlFlagUse(int giftId) {
    return Bridge().CallFun<std::int32_t>("getGiftCtrlFlagUse", {giftId});
}
void PayAndroid::OrderPayWithType(int payId, int price, int payType, const std::string& userData) {
    Call("orderPayWithType", {payId, price, payType, userData});
}
void PayAndroid::OrderPayWithType(const std::string& payId, int price, int payType, const std::string& userData) {
    Call("orderPayWithType", {payId, price, payType, userData});
}
void PayAndroid::OpenMarket(const std::string& packageName) { Call("openMarket", {packageName}); }
void PayAndroid::OpenAppraise() { Call("openAppraise"); }
// These activity calls mix GetPayList and showPayFailDialog styles of capitals; Java names are
// case-sensitive, so they must not be evened out.
std::vector<int> PayAndroid::GetLostPayList() { return Bridge().CallActivityIntList("GetPayList"); }
void PayAndroid::ClearPayList(int payId) { Bridge().CallActivityFun("ClearPayList", {payId}); }
std::vector<std::string> PayAndroid::GetLostTradeIdList() {
    return Bridge().CallActivityStringList("GetLostTradeIdList");
}
void PayAndroid::ClearTradeIdList(const std::string& tradeId) {
    Bridge().CallActivityFun("ClearTradeIdList", {tradeId});
}
// The Java name differs from the C++ one. Nothing is returned here; QueryOrderInGame is the
// variant that takes a callback.
void PayAndroid::QueryOrder(const std::string& orderId) { Call("checkOrderId", {orderId}); }
void PayAndroid::ShowPayFailDialog() { Bridge().CallActivityFun("showPayFailDialog"); }
void PayAndroid::SetPayWxFirst() { Bridge().CallActivityFun("setPayWxFirst"); }
void PayAndroid::SetPayZfbFirst() { Bridge().CallActivityFun("setPayZfbFirst"); }
std::vector<std::string> PayAndroid::GetLostTradeInfoList() {
    return Bridge().CallActivityStringList("GetLostTradeInfoList");
}
void PayAndroid::ClearTradeInfoList(const std::string& tradeId) {
    Bridge().CallActivityFun("ClearTradeInfoList", {tradeId});
}
void PayAndroid::SetConsumeOrderSwitch(bool on) { Call("setConsumeOrderSwitch", {on}); }
bool PayAndroid::GetConsumeOrderSwitch() { return Bridge().CallFun<bool>("getConsumeOrderSwitch"); }
std::string PayAndroid::GetUnshippedOrderList() { return Bridge().CallFun<std::string>("getUnshippedOrderList"); }
// Unlike the order calls above, this one hands the Java side's text straight back to the caller.
std::string PayAndroid::ConsumePayOrder(const std::string& orderId) {
    return Bridge().CallFun<std::string>("consumePayOrder", {orderId});
}
std::string PayAndroid::GetFeeInfoByType(int payType) {
    return Bridge().CallFun<std::string>("getFeeInfoByType", {payType});
}
std::string PayAndroid::GetFeeItemByTypeAndId(int payType, int payId) {
    return Bridge().CallFun<std::string>("getFeeItemByTypeAndId", {payType, payId});
}
std::string PayAndroid::GetDefaultFeeItem(int payId) {
    return Bridge().CallFun<std::string>("getDefaultFeeItem", {payId});
}
std::string PayAndroid::GetFeeItemByTypeAndId(int payType, const std::string& payId) {
    return Bridge().CallFun<std::string>("getFeeItemByTypeAndId", {payType, payId});
}
std::string PayAndroid::GetDefaultFeeItem(const std::string& payId) {
    return Bridge().CallFun<std::string>("getDefaultFeeItem", {payId});
}
void PayAndroid::ReplenishmentPayOrder() { Call("replenishmentPayOrder"); }
void PayAndroid::GetUnshippedOrderListInThread() { Call("getUnshippedOrderListInThread"); }

// The answer is "status#query#detail": 1 when the service replied with code 200, 0 for any other
// reply, -1 when no reply was obtained. The detail is raw text that may itself contain '#', so
// split at the first two only.
void PayAndroid::QueryOrderInGame(const std::string& orderId, OrderAnswer answer) {
    // With nobody to tell, no request is sent at all.
    if (!answer) return;
    auto* core = CoreManager::Instance();
    // This answer, like the one for a missing tool manager, arrives before QueryOrderInGame
    // returns, so the caller must be ready for it by then.
    if (!core) {
        answer("-1#query#no core manager");
        return;
    }
    const std::string url = core->GetHostUrl("p", "/pay/order/v3/query");
    // Whole seconds since the epoch; the cast drops the fraction, so 1700000000.9 is sent as
    // "1700000000".
    const auto now =
        std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch());
    ZephDll::Dictionary fields = {{"appid", core->GetAppid()},
                                  {"transactionId", orderId},
                                  {"nonceStr", ToolManager::GetRandomString(25)},
                                  {"timestamp", std::to_string(now.count())}};
    // The signature is computed over the four fields above and appended last, so it does not cover
    // itself. A new request field has to be added before this line to be signed.
    fields.emplace_back("sign", ToolManager::GenSign(core->GetAppKey(), fields));
    const std::string json = ToolManager::DictionaryToJson(fields);
    core->Log("PAY", "QueryOrderInGame json: " + json);
    // The JSON, signature included, travels Base64-encoded as the single body field "value".
    const std::string body = "value=" + ToolManager::Base64Encode(json);
    auto* tool = ToolManager::Instance();
    if (!tool) {
        answer("-1#query#no tool manager");
        return;
    }
    // Both callbacks hold their own copy of answer, so they do not depend on this function's
    // locals when the response comes later.
    tool->HttpRequest(
        url, body,
        [answer](const std::string& response) {
            CoreManager::LogLine("PAY", "QueryOrderInGame response: " + response);
            // A reply that is not a JSON object gives no value here, leaves ok false and is
            // reported as "0#query#" plus the text.
            auto j = BridgeText::ParseObject(response);
            bool ok = false;
            if (j) {
                auto it = j->find("code");
                // Accepts the code as the string "200" or the number 200. A string is read with
                // get because dump would keep its quotes and never match; a number such as 200.0
                // dumps as "200.0" and counts as failure.
                if (it != j->end()) ok = (it->is_string() ? it->get<std::string>() : it->dump()) == "200";
            }
            // The whole response is passed on in both cases, so the caller can read the order
            // details or the reason for a refusal.
            answer((ok ? "1#query#" : "0#query#") + response);
        },
        [answer](const std::string& message) {
            CoreManager::LogLine("PAY", "QueryOrderInGame errMsg: " + message);
            // The -1 status separates a failed request, where the order's state stays unknown,
            // from a reply that was received but not accepted.
            answer("-1#query#" + message);
        });
}

}  // namespace Zeph
