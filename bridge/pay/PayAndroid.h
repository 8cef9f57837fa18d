/*
 * Declares the Android implementation of PayBase, which PayManager::init creates and then drives
 * through the base interface. Purchase calls return nothing; their results reach the game as text
 * messages that PayManager::ReceiveMessage takes in. The getters return their value directly, and
 * the in-game query answers through the function object passed to it. init is not overridden, so
 * the base's empty one runs.
 */
#pragma once
// The payment service on Android: bridge functions, activity lists, and the in-game order query
// (a signed form POST to the order server, whose reply goes back to the query that asked).
#include "bridge/pay/PayBase.h"

namespace Zeph {

// Declaring OrderPay here hides the base overloads of that name, so the ten- and eleven-argument
// forms can be called only through a PayBase reference or pointer. Keep override on each function:
// a parameter list that drifts from PayBase then fails to compile instead of quietly adding a new
// overload.
class PayAndroid final : public PayBase {
public:
    void OrderPay(int payId) override;
    void OrderPay(int payId, int price) override;
    void OrderPay(int payId, const std::string& userData) override;
    void OrderPay(int payId, int price, const std::string& userData) override;
    void OrderPay(int payId, int price, int type, const std::string& userData) override;
    void OrderPay(int payId, int price, const std::string& giftId, const std::string& giftType, int giftNum,
                  const std::string& levelId, const std::string& tokenType, const std::string& userdata,
                  const std::string& payPush) override;
    void OrderPay(const JavaMap& dic, int isUseConfig) override;
    // Takes a whole purchase as JSON. It is the only overload with a lone string, so a single text
    // argument ends up here too.
    void OrderPay(const std::string& json) override;
    bool IsSupportExit() override;
    void OpenExitGame() override;
    bool IsMoreGameBtn() override;
    void OpenMoreGame() override;
    bool IsPayReady() override;
    std::string GetDefaultFeeInfo() override;
    int GetDefaultPayType() override;
    bool IsBillingPointExist(const std::string& bp) override;
    int GetButtonType(int id) override;
    int GetMarketType() override;
    int GetGiftCtrlFlagUse(int giftId) override;
    void OrderPayWithType(int payId, int price, int payType, const std::string& userData) override;
    void OrderPayWithType(const std::string& payId, int price, int payType, const std::string& userData) override;
    void OpenMarket(const std::string& packageName) override;
    void OpenAppraise() override;
    std::vector<int> GetLostPayList() override;
    void ClearPayList(int payId) override;
    std::vector<std::string> GetLostTradeIdList() override;
    void ClearTradeIdList(const std::string& tradeId) override;
    // Has no answer parameter, unlike QueryOrderInGame; PayManager::CheckOrder registers a buyer
    // before calling it.
    void QueryOrder(const std::string& orderId) override;
    void ShowPayFailDialog() override;
    void SetPayWxFirst() override;
    void SetPayZfbFirst() override;
    std::vector<std::string> GetLostTradeInfoList() override;
    void ClearTradeInfoList(const std::string& tradeId) override;
    void SetConsumeOrderSwitch(bool on) override;
    bool GetConsumeOrderSwitch() override;
    std::string GetUnshippedOrderList() override;
    std::string ConsumePayOrder(const std::string& orderId) override;
    std::string GetFeeInfoByType(int payType) override;
    std::string GetFeeItemByTypeAndId(int payType, int payId) override;
    std::string GetDefaultFeeItem(int payId) override;
    std::string GetFeeItemByTypeAndId(int payType, const std::string& payId) override;
    std::string GetDefaultFeeItem(const std::string& payId) override;
    void ReplenishmentPayOrder() override;
    void GetUnshippedOrderListInThread() override;
    // The answer may come long after this call returns, so it must not depend on the caller's
    // locals; PayManager passes a function that holds just a ticket number.
    void QueryOrderInGame(const std::string& orderId, OrderAnswer answer) override;
    void OrderPay(const std::string& payId, int price) override;
    void OrderPay(const std::string& payId, const std::string& userData) override;
    void OrderPay(const std::string& payId, int price, const std::string& userData) override;
    void OrderPay(const std::string& payId, int price, int type, const std::string& userData) override;
    void OrderPay(const std::string& payId, int price, const std::string& giftId, const std::string& giftType,
                  int giftNum, const std::string& levelId, const std::string& tokenType, const std::string& userdata,
                  const std::string& payPush) override;
};

}  // namespace Zeph
