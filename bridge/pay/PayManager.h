#pragma once
// Purchases through the SDK and their server-side confirmation (object "PayManager", log tag "PAY").
// A "Paysuccess" or "Payfail" result waits 3 s, then asks the order server; a transport failure is
// retried every 3 s, five queries in all, before PayNetError. Only a reply with code "200" that reads
// as paid counts. Each confirmation hears its own server reply, removes only its own timer task and
// reports to the buyer that waited at its result message while that buyer still waits; otherwise a
// paid order goes to the replenishment callback. A "Paysuccess" with a trade id and no buyer waiting is
// confirmed before replenishment. An order (trade id over 10 characters) is granted once per run, and
// the SDK's trade record is cleared only once its result was delivered, so a replay can still bring it.
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "bridge/extend/ManagerSingleton.h"
#include "bridge/extend/TimerTask.h"
#include "bridge/pay/PayBase.h"
#include "bridge/pay/PayParam.h"

namespace Zeph {

class PayManager final : public Extend::ManagerSingleton<PayManager, PayBase> {
public:
    static constexpr const char* ClassName = "PayManager";
    static constexpr const char* Tag = "PAY";
    static constexpr int MaxQueries = 5;
    static constexpr int QueryDelayTicks = 3;  // one-second task ticks

    using OrderPayCallbackHandler =
        std::function<void(PayStatus payStatus, std::string payId, std::string userData, std::string orderId)>;
    using OrderCallback = std::function<void(int ret, std::string result)>;  // 1 answered, 0 failure code, -1 none

    void init() override;  // creates PayAndroid once

    // Purchases (each replaces the waiting buyer; the ten- and eleven-argument forms reach no Android
    // function, so their buyer hears nothing until the next purchase replaces it)
    void OrderPay(int payId, OrderPayCallbackHandler callback);
    void OrderPay(const std::string& payId, OrderPayCallbackHandler callback);  // the JSON form
    void OrderPay(int payId, int price, OrderPayCallbackHandler callback);
    void OrderPay(int payId, const std::string& userData, OrderPayCallbackHandler callback);
    void OrderPay(int payId, int price, const std::string& userData, OrderPayCallbackHandler callback);
    void OrderPay(int payId, int price, int type, const std::string& userData, OrderPayCallbackHandler callback);
    void OrderPay(int payId, int price, const std::string& giftId, const std::string& giftType, int giftNum,
                  const std::string& levelId, const std::string& tokenType, const std::string& userdata,
                  const std::string& payPush, OrderPayCallbackHandler callback);
    void OrderPay(int payId, int price, const std::string& giftId, const std::string& giftType, int giftNum,
                  const std::string& levelId, const std::string& tokenType, const std::string& userdata,
                  const std::string& payPush, const std::string& productId, OrderPayCallbackHandler callback);
    void OrderPay(int payId, int price, const std::string& payDesc, const std::string& giftId,
                  const std::string& giftType, const std::string& levelId, const std::string& tokenType,
                  const std::string& userData, const std::string& payPush, const std::string& userId,
                  const std::string& custom, OrderPayCallbackHandler callback);
    // The same with a text payId
    void OrderPay(const std::string& payId, int price, OrderPayCallbackHandler callback);
    void OrderPay(const std::string& payId, const std::string& userData, OrderPayCallbackHandler callback);
    void OrderPay(const std::string& payId, int price, const std::string& userData, OrderPayCallbackHandler callback);
    void OrderPay(const std::string& payId, int price, int type, const std::string& userData,
                  OrderPayCallbackHandler callback);
    void OrderPay(const std::string& payId, int price, const std::string& giftId, const std::string& giftType,
                  int giftNum, const std::string& levelId, const std::string& tokenType, const std::string& userdata,
                  const std::string& payPush, OrderPayCallbackHandler callback);
    void OrderPay(const std::string& payId, int price, const std::string& giftId, const std::string& giftType,
                  int giftNum, const std::string& levelId, const std::string& tokenType, const std::string& userdata,
                  const std::string& payPush, const std::string& productId, OrderPayCallbackHandler callback);
    void OrderPay(const std::string& payId, int price, const std::string& payDesc, const std::string& giftId,
                  const std::string& giftType, const std::string& levelId, const std::string& tokenType,
                  const std::string& userData, const std::string& payPush, const std::string& userId,
                  const std::string& custom, OrderPayCallbackHandler callback);
    void OrderPay(int isUseConfig, const PayParam& param, OrderPayCallbackHandler callback);
    void OrderPay(int isUseConfig, const JavaMap& dic, OrderPayCallbackHandler callback);
    void OrderPay(const PayParam& param, OrderPayCallbackHandler callback);
    void OrderPayWithType(int payId, int price, int payType, const std::string& userData,
                          OrderPayCallbackHandler callback);
    void OrderPayWithType(const std::string& payId, int price, int payType, const std::string& userData,
                          OrderPayCallbackHandler callback);
    void CheckOrder(const std::string& orderId, OrderPayCallbackHandler callback);
    void ShowPayFailDialog(OrderPayCallbackHandler callback);

    // Replenishment and lost trades
    void SetInventoryCallBack(OrderPayCallbackHandler callback);
    void ReplenishmentPayOrder();
    std::vector<LostTrade> GetLostTradeInfoList();
    void ClearTradeInfoList(const std::string& tradeId);

    // Forwarders
    int GetGiftCtrlFlagUse(int giftId);
    bool IsSupportExit();
    void OpenExitGame();
    bool IsMoreGameBtn();
    void OpenMoreGame();
    bool IsPayReady();
    std::string GetDefaultFeeInfo();
    int GetDefaultPayType();
    bool IsBillingPointExist(const std::string& bp);
    int GetButtonType(int id);
    int GetMarketType();
    void OpenMarket(const std::string& packageName);
    void OpenAppraise();
    void SetPayWxFirst();
    void SetPayZfbFirst();
    void SetConsumeOrderSwitch(bool on);
    bool GetConsumeOrderSwitch();
    std::string GetUnshippedOrderList();
    std::string ConsumePayOrder(const std::string& orderId);
    std::string GetFeeInfoByType(int payType);
    std::optional<FeeItem> GetFeeItemByTypeAndId(int payType, int payId);
    std::optional<FeeItem> GetDefaultFeeItem(int payId);
    std::optional<FeeItem> GetFeeItemByTypeAndId(int payType, const std::string& payId);
    std::optional<FeeItem> GetDefaultFeeItem(const std::string& payId);
    void ShowExitPanel();  // the SDK's exit dialog, else every canvas's child "ExitPanel"

    // Order requests
    void GetUnshippedOrderListInThread(OrderCallback callback);
    void QueryOrderInGame(const std::string& orderId, OrderCallback callback);

    // Answers from the Java side
    bool ReceiveMessage(std::string_view method, const std::string& text) override;
    void PayCheckCallBack(const std::string& param);
    void OrderCheckCallBack(const std::string& info);  // the oldest request of the answer's action

    // Queries
    bool HasBuyer() const { return static_cast<bool>(_payCallFun); }
    const std::string& LastTradeId() const { return _tradeId; }

private:
    struct Confirmation {
        PayStatus status;
        std::string payId, userData, tradeId;
        int buyer = 0;  // serial of the buyer waiting at the result message; 0: none
        int attempts = 0;
        std::weak_ptr<Extend::Task> task;  // the pending "query_order" task of this confirmation
    };
    struct PendingOrder {
        int ticket;
        OrderCallback callback;
    };
    void Buy(OrderPayCallbackHandler callback);
    bool IsWaiting(int buyer) const { return buyer != 0 && _payCallFun && buyer == buyerSerial; }
    void Report(PayStatus status, const std::string& payId, const std::string& userData, const std::string& tradeId);
    void Replenish(PayStatus status, const std::string& payId, const std::string& userData, const std::string& tradeId);
    bool IsRepeat(const std::string& tradeId) const;
    void Confirm(PayStatus status, const std::string& payId, const std::string& userData, const std::string& tradeId,
                 int buyer);
    void Settle(const Confirmation& c, bool delivered);
    static void ScheduleQuery(std::shared_ptr<Confirmation> confirmation);
    static void RunQuery(std::shared_ptr<Confirmation> confirmation);
    void QueryAnswered(const std::shared_ptr<Confirmation>& confirmation, int ret, const std::string& result);
    void AnswerTicket(const std::string& info, int ticket);  // an in-game query's own reply
    void Log(const std::string& message) const;

    OrderPayCallbackHandler _payCallFun;
    OrderPayCallbackHandler _inventoryCallFun;
    int buyerSerial = 0;  // raised by every purchase call
    std::string _tradeId;
    std::set<std::string> grantedTrades;     // long trade ids granted in this run
    std::set<std::string> confirmingTrades;  // long trade ids whose confirmation runs
    int nextTicket = 0;
    std::map<std::string, std::deque<PendingOrder>> orderCallback;
};

}  // namespace Zeph
