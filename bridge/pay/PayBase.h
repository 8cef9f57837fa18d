/*
 * Defines the set of payment calls that PayManager makes without knowing the platform behind them.
 * Each function has a harmless default body, so an implementation overrides just what its platform
 * offers and the remaining calls still compile and return. Results travel by three routes: plain
 * return values, messages sent to PayManager, and the answer function of the in-game query.
 * Several strings returned here have a fixed layout that PayManager parses, so an implementation
 * must keep to it.
 */
#pragma once
// The payment service's platform interface; the base does nothing and returns the defaults shown.
// The ten- and eleven-argument purchase forms have no Android function, so they stay no-ops there.
#include <functional>
#include <string>
#include <vector>

#include "bridge/android/JavaSide.h"

namespace Zeph {

class PayBase {
public:
    // Virtual so that deleting an implementation through a PayBase pointer runs its own
    // destructor.
    virtual ~PayBase() = default;
    virtual void init() {}
    virtual void OrderPay(int payId) {}
    virtual void OrderPay(int payId, int price) {}
    virtual void OrderPay(int payId, const std::string& userData) {}
    virtual void OrderPay(int payId, int price, const std::string& userData) {}
    virtual void OrderPay(int payId, int price, int type, const std::string& userData) {}
    // The purchase forms differ only in the number and types of their arguments, and many
    // neighbouring arguments are strings. Two swapped strings still compile, so the order must
    // match in PayBase, PayAndroid and PayManager.
    virtual void OrderPay(int payId, int price, const std::string& giftId, const std::string& giftType, int giftNum,
                          const std::string& levelId, const std::string& tokenType, const std::string& userdata,
                          const std::string& payPush) {}
    virtual void OrderPay(int payId, int price, const std::string& giftId, const std::string& giftType, int giftNum,
                          const std::string& levelId, const std::string& tokenType, const std::string& userdata,
                          const std::string& payPush, const std::string& productId) {}
    // Not the nine-argument form with extras at the end: payDesc comes before giftId, and there is
    // no giftNum.
    virtual void OrderPay(int payId, int price, const std::string& payDesc, const std::string& giftId,
                          const std::string& giftType, const std::string& levelId, const std::string& tokenType,
                          const std::string& userData, const std::string& payPush, const std::string& userId,
                          const std::string& custom) {}
    // The map comes first and the flag second, the reverse of the matching PayManager functions.
    virtual void OrderPay(const JavaMap& dic, int isUseConfig) {}
    virtual void OrderPay(const std::string& json) {}
    virtual bool IsSupportExit() { return true; }
    virtual void OpenExitGame() {}
    virtual bool IsMoreGameBtn() { return false; }
    virtual void OpenMoreGame() {}
    virtual bool IsPayReady() { return true; }
    virtual std::string GetDefaultFeeInfo() { return {}; }
    // PayManager compares this with -1 to decide whether a result skips the order server. The
    // default of 0 therefore selects the confirming path.
    virtual int GetDefaultPayType() { return 0; }
    virtual bool IsBillingPointExist(const std::string& bp) { return true; }
    virtual int GetButtonType(int id) { return 0; }
    virtual int GetMarketType() { return 0; }
    virtual int GetGiftCtrlFlagUse(int giftId) { return 0; }
    virtual void OrderPayWithType(int payId, int price, int payType, const std::string& userData) {}
    virtual void OrderPayWithType(const std::string& payId, int price, int payType, const std::string& userData) {}
    virtual void OpenMarket(const std::string& packageName) {}
    virtual void OpenAppraise() {}
    virtual std::vector<int> GetLostPayList() { return {}; }
    virtual void ClearPayList(int payId) {}
    virtual std::vector<std::string> GetLostTradeIdList() { return {}; }
    virtual void ClearTradeIdList(const std::string& tradeId) {}
    virtual void QueryOrder(const std::string& orderId) {}
    virtual void ShowPayFailDialog() {}
    virtual void SetPayWxFirst() {}
    virtual void SetPayZfbFirst() {}
    // One text per trade, split at '#' by PayManager: trade id, numeric pay id, then a third
    // field. "T100#7#bag" is a usable entry, while "T100#7" is skipped.
    virtual std::vector<std::string> GetLostTradeInfoList() { return {}; }
    // PayManager calls this after a result was delivered, so an implementation should drop the
    // record of just this trade id.
    virtual void ClearTradeInfoList(const std::string& tradeId) {}
    virtual void SetConsumeOrderSwitch(bool on) {}
    // The base setter stores nothing, so this stays true even after SetConsumeOrderSwitch(false).
    virtual bool GetConsumeOrderSwitch() { return true; }
    virtual std::string GetUnshippedOrderList() { return {}; }
    virtual std::string ConsumePayOrder(const std::string& orderId) { return {}; }
    virtual std::string GetFeeInfoByType(int payType) { return {}; }
    // An empty text means no item: PayManager turns it into nullopt and parses other text as JSON.
    virtual std::string GetFeeItemByTypeAndId(int payType, int payId) { return {}; }
    virtual std::string GetDefaultFeeItem(int payId) { return {}; }
    virtual std::string GetFeeItemByTypeAndId(int payType, const std::string& payId) { return {}; }
    virtual std::string GetDefaultFeeItem(const std::string& payId) { return {}; }
    virtual void ReplenishmentPayOrder() {}
    // The answer comes back as a message whose second field is "shipped"; it names no request, so
    // PayManager gives it to the oldest one waiting.
    virtual void GetUnshippedOrderListInThread() {}
    // The in-game order query; its "ret#query#result" answer goes to `answer`, so each query hears its own reply.
    using OrderAnswer = std::function<void(const std::string& info)>;
    // The second field of the answer must be "query", because PayManager looks for the ticket in
    // the queue of that name. The base version never calls answer.
    virtual void QueryOrderInGame(const std::string& orderId, OrderAnswer answer) {}
    // The string-payId purchase forms
    virtual void OrderPay(const std::string& payId, int price) {}
    virtual void OrderPay(const std::string& payId, const std::string& userData) {}
    virtual void OrderPay(const std::string& payId, int price, const std::string& userData) {}
    virtual void OrderPay(const std::string& payId, int price, int type, const std::string& userData) {}
    virtual void OrderPay(const std::string& payId, int price, const std::string& giftId, const std::string& giftType,
                          int giftNum, const std::string& levelId, const std::string& tokenType,
                          const std::string& userdata, const std::string& payPush) {}
    virtual void OrderPay(const std::string& payId, int price, const std::string& giftId, const std::string& giftType,
                          int giftNum, const std::string& levelId, const std::string& tokenType,
                          const std::string& userdata, const std::string& payPush, const std::string& productId) {}
    virtual void OrderPay(const std::string& payId, int price, const std::string& payDesc, const std::string& giftId,
                          const std::string& giftType, const std::string& levelId, const std::string& tokenType,
                          const std::string& userData, const std::string& payPush, const std::string& userId,
                          const std::string& custom) {}
};

}  // namespace Zeph
