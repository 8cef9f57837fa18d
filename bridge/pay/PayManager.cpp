/*
 * Sends purchases to the platform interface and turns its text messages into calls to the game's
 * callbacks. One buyer callback waits at a time; a result message either goes straight to it or
 * starts a Confirmation, which loops through ScheduleQuery, RunQuery and QueryAnswered until the
 * order server gives a verdict or the queries run out. Orders without a waiting buyer go to the
 * replenishment callback. The buyer serial, the last trade id and the sets of granted and
 * confirming trades are shared by these steps and keep an order from being delivered twice. init
 * must run first, since the other calls go through mInterface.
 */
#include "bridge/pay/PayManager.h"

#include <algorithm>

#include "bridge/BridgeText.h"
#include "bridge/core/CoreManager.h"
#include "bridge/extend/Sys.h"
#include "bridge/extend/TimerTask.h"
#include "bridge/pay/PayAndroid.h"
#include "engine/ui/Canvas.h"

namespace Zeph {

using R = BridgeText;

void PayManager::init() {
    // A second init keeps the existing interface and does not initialise it again.
    if (!mInterface) {
        mInterface = std::make_unique<PayAndroid>();
        mInterface->init();
    }
}

void PayManager::Log(const std::string& message) const { CoreManager::LogLine(Tag, message); }

// ---- Purchases

void PayManager::OrderPay(int payId, OrderPayCallbackHandler callback) {
    // The buyer is stored before the interface is called, so a result that arrives while that call
    // is still running finds it. The other purchase functions keep this order for the same reason.
    Buy(std::move(callback));
    mInterface->OrderPay(payId);
}
void PayManager::OrderPay(const std::string& payId, OrderPayCallbackHandler callback) {
    Buy(std::move(callback));
    // A lone string selects the interface's JSON overload, so payId must hold the purchase as JSON
    // here, not a bare id.
    mInterface->OrderPay(payId);
}
void PayManager::OrderPay(int payId, int price, OrderPayCallbackHandler callback) {
    Buy(std::move(callback));
    mInterface->OrderPay(payId, price);
}
void PayManager::OrderPay(int payId, const std::string& userData, OrderPayCallbackHandler callback) {
    Buy(std::move(callback));
    mInterface->OrderPay(payId, userData);
}
void PayManager::OrderPay(int payId, int price, const std::string& userData, OrderPayCallbackHandler callback) {
    Buy(std::move(callback));
    mInterface->OrderPay(payId, price, userData);
}
void PayManager::OrderPay(int payId, int price, int type, const std::string& userData,
                          OrderPayCallbackHandler callback) {
    Buy(std::move(callback));
    mInterface->OrderPay(payId, price, type, userData);
}
void PayManager::OrderPay(int payId, int price, const std::string& giftId, const std::string& giftType, int giftNum,
                          const std::string& levelId, const std::string& tokenType, const std::string& userdata,
                          const std::string& payPush, OrderPayCallbackHandler callback) {
    Buy(std::move(callback));
    mInterface->OrderPay(payId, price, giftId, giftType, giftNum, levelId, tokenType, userdata, payPush);
}
void PayManager::OrderPay(int payId, int price, const std::string& giftId, const std::string& giftType, int giftNum,
                          const std::string& levelId, const std::string& tokenType, const std::string& userdata,
                          const std::string& payPush, const std::string& productId, OrderPayCallbackHandler callback) {
    Buy(std::move(callback));
    mInterface->OrderPay(payId, price, giftId, giftType, giftNum, levelId, tokenType, userdata, payPush, productId);
}
void PayManager::OrderPay(int payId, int price, const std::string& payDesc, const std::string& giftId,
                          const std::string& giftType, const std::string& levelId, const std::string& tokenType,
                          const std::string& userData, const std::string& payPush, const std::string& userId,
                          const std::string& custom, OrderPayCallbackHandler callback) {
    Buy(std::move(callback));
    mInterface->OrderPay(payId, price, payDesc, giftId, giftType, levelId, tokenType, userData, payPush, userId,
                         custom);
}
void PayManager::OrderPay(const std::string& payId, int price, OrderPayCallbackHandler callback) {
    Buy(std::move(callback));
    mInterface->OrderPay(payId, price);
}
void PayManager::OrderPay(const std::string& payId, const std::string& userData, OrderPayCallbackHandler callback) {
    Buy(std::move(callback));
    mInterface->OrderPay(payId, userData);
}
void PayManager::OrderPay(const std::string& payId, int price, const std::string& userData,
                          OrderPayCallbackHandler callback) {
    Buy(std::move(callback));
    mInterface->OrderPay(payId, price, userData);
}
void PayManager::OrderPay(const std::string& payId, int price, int type, const std::string& userData,
                          OrderPayCallbackHandler callback) {
    Buy(std::move(callback));
    mInterface->OrderPay(payId, price, type, userData);
}
void PayManager::OrderPay(const std::string& payId, int price, const std::string& giftId, const std::string& giftType,
                          int giftNum, const std::string& levelId, const std::string& tokenType,
                          const std::string& userdata, const std::string& payPush, OrderPayCallbackHandler callback) {
    Buy(std::move(callback));
    mInterface->OrderPay(payId, price, giftId, giftType, giftNum, levelId, tokenType, userdata, payPush);
}
void PayManager::OrderPay(const std::string& payId, int price, const std::string& giftId, const std::string& giftType,
                          int giftNum, const std::string& levelId, const std::string& tokenType,
                          const std::string& userdata, const std::string& payPush, const std::string& productId,
                          OrderPayCallbackHandler callback) {
    Buy(std::move(callback));
    mInterface->OrderPay(payId, price, giftId, giftType, giftNum, levelId, tokenType, userdata, payPush, productId);
}
void PayManager::OrderPay(const std::string& payId, int price, const std::string& payDesc, const std::string& giftId,
                          const std::string& giftType, const std::string& levelId, const std::string& tokenType,
                          const std::string& userData, const std::string& payPush, const std::string& userId,
                          const std::string& custom, OrderPayCallbackHandler callback) {
    Buy(std::move(callback));
    mInterface->OrderPay(payId, price, payDesc, giftId, giftType, levelId, tokenType, userData, payPush, userId,
                         custom);
}
void PayManager::OrderPay(int isUseConfig, const PayParam& param, OrderPayCallbackHandler callback) {
    Buy(std::move(callback));
    // The flag moves from first to second place; the interface overload expects the map first.
    mInterface->OrderPay(param.ToDic(), isUseConfig);
}
void PayManager::OrderPay(int isUseConfig, const JavaMap& dic, OrderPayCallbackHandler callback) {
    Buy(std::move(callback));
    mInterface->OrderPay(dic, isUseConfig);
}
void PayManager::OrderPay(const PayParam& param, OrderPayCallbackHandler callback) {
    Buy(std::move(callback));
    mInterface->OrderPay(param.ToJson());
}
void PayManager::OrderPayWithType(int payId, int price, int payType, const std::string& userData,
                                  OrderPayCallbackHandler callback) {
    Buy(std::move(callback));
    mInterface->OrderPayWithType(payId, price, payType, userData);
}
void PayManager::OrderPayWithType(const std::string& payId, int price, int payType, const std::string& userData,
                                  OrderPayCallbackHandler callback) {
    Buy(std::move(callback));
    mInterface->OrderPayWithType(payId, price, payType, userData);
}
// Counts as a purchase for the callback slot: a buyer still waiting is replaced and will not be
// called.
void PayManager::CheckOrder(const std::string& orderId, OrderPayCallbackHandler callback) {
    Buy(std::move(callback));
    mInterface->QueryOrder(orderId);
}
void PayManager::ShowPayFailDialog(OrderPayCallbackHandler callback) {
    Buy(std::move(callback));
    mInterface->ShowPayFailDialog();
}

// ---- Replenishment and lost trades

void PayManager::SetInventoryCallBack(OrderPayCallbackHandler callback) {
    Log("SetInventoryCallBack 设置补单回调");
    mInterface->ReplenishmentPayOrder();
    // Stays set after use, unlike a buyer, because any number of replayed orders may be reported
    // to it.
    _inventoryCallFun = std::move(callback);
}

void PayManager::ReplenishmentPayOrder() { mInterface->ReplenishmentPayOrder(); }

std::vector<LostTrade> PayManager::GetLostTradeInfoList() {
    std::vector<LostTrade> out;
    for (const auto& text : mInterface->GetLostTradeInfoList()) {
        Log("tradeInfo = " + text);
        auto parts = R::Split(text, '#', 0);
        // Entries with fewer than three fields, or whose second field is not a number, are left
        // out of the list but not cleared. "T100#7#bag" gives trade "T100" with pay id 7, and
        // "T100#gem#bag" is skipped.
        if (parts.size() < 3) continue;
        auto payId = R::ToInt(parts[1]);
        if (!payId) continue;
        out.push_back({parts[0], *payId, parts[2]});
    }
    return out;
}

void PayManager::ClearTradeInfoList(const std::string& tradeId) { mInterface->ClearTradeInfoList(tradeId); }

// ---- Forwarders

int PayManager::GetGiftCtrlFlagUse(int giftId) { return mInterface->GetGiftCtrlFlagUse(giftId); }
bool PayManager::IsSupportExit() { return mInterface->IsSupportExit(); }
void PayManager::OpenExitGame() { mInterface->OpenExitGame(); }
bool PayManager::IsMoreGameBtn() { return mInterface->IsMoreGameBtn(); }
void PayManager::OpenMoreGame() { mInterface->OpenMoreGame(); }
bool PayManager::IsPayReady() { return mInterface->IsPayReady(); }
std::string PayManager::GetDefaultFeeInfo() { return mInterface->GetDefaultFeeInfo(); }
int PayManager::GetDefaultPayType() { return mInterface->GetDefaultPayType(); }
bool PayManager::IsBillingPointExist(const std::string& bp) { return mInterface->IsBillingPointExist(bp); }
int PayManager::GetButtonType(int id) { return mInterface->GetButtonType(id); }
int PayManager::GetMarketType() { return mInterface->GetMarketType(); }
void PayManager::OpenMarket(const std::string& packageName) { mInterface->OpenMarket(packageName); }
void PayManager::OpenAppraise() { mInterface->OpenAppraise(); }
void PayManager::SetPayWxFirst() { mInterface->SetPayWxFirst(); }
void PayManager::SetPayZfbFirst() { mInterface->SetPayZfbFirst(); }
void PayManager::SetConsumeOrderSwitch(bool on) { mInterface->SetConsumeOrderSwitch(on); }
bool PayManager::GetConsumeOrderSwitch() { return mInterface->GetConsumeOrderSwitch(); }
std::string PayManager::GetUnshippedOrderList() { return mInterface->GetUnshippedOrderList(); }
std::string PayManager::ConsumePayOrder(const std::string& orderId) { return mInterface->ConsumePayOrder(orderId); }
std::string PayManager::GetFeeInfoByType(int payType) { return mInterface->GetFeeInfoByType(payType); }

std::optional<FeeItem> PayManager::GetFeeItemByTypeAndId(int payType, int payId) {
    const std::string text = mInterface->GetFeeItemByTypeAndId(payType, payId);
    Log("Pay GetFeeItemByTypeAndId FeeItem: " + text);
    // Empty text means the interface has no such item, so it is not passed to the parser. The
    // three lookups below do the same.
    return text.empty() ? std::nullopt : FeeItem::FromJson(text);
}

std::optional<FeeItem> PayManager::GetDefaultFeeItem(int payId) {
    const std::string text = mInterface->GetDefaultFeeItem(payId);
    Log("Pay GetDefaultFeeItem FeeItem: " + text);
    return text.empty() ? std::nullopt : FeeItem::FromJson(text);
}

std::optional<FeeItem> PayManager::GetFeeItemByTypeAndId(int payType, const std::string& payId) {
    const std::string text = mInterface->GetFeeItemByTypeAndId(payType, payId);
    Log("Pay GetFeeItemByTypeAndId FeeItem: " + text);
    return text.empty() ? std::nullopt : FeeItem::FromJson(text);
}

std::optional<FeeItem> PayManager::GetDefaultFeeItem(const std::string& payId) {
    const std::string text = mInterface->GetDefaultFeeItem(payId);
    Log("Pay GetDefaultFeeItem FeeItem: " + text);
    return text.empty() ? std::nullopt : FeeItem::FromJson(text);
}

void PayManager::ShowExitPanel() {
    // The SDK dialog and the in-game panels exclude each other. Without SDK support, a canvas that
    // has no "ExitPanel" child is passed over.
    if (IsSupportExit()) {
        OpenExitGame();
        return;
    }
    // Every canvas of the loaded scenes, switched-off ones included (Canvas::AllCanvases lists enabled ones only).
    for (auto* canvas : engine::SceneManager::FindObjectsOfType<engine::Canvas>(true))
        if (auto* panel = Extend::Sys::FindChild(canvas->GetNode(), "ExitPanel")) panel->SetActive(true);
}

// ---- Order requests

void PayManager::GetUnshippedOrderListInThread(OrderCallback callback) {
    // Queued before the request is made, so an early answer finds its entry. The reply carries no
    // ticket, so OrderCheckCallBack matches replies to requests in the order they were queued.
    orderCallback["shipped"].push_back({++nextTicket, std::move(callback)});
    mInterface->GetUnshippedOrderListInThread();
}

void PayManager::QueryOrderInGame(const std::string& orderId, OrderCallback callback) {
    Log("PayManager QueryOrderInGame orderId: " + orderId);
    // Copied to a local because nextTicket moves on with the next request, while the answer
    // function must keep the number of this one.
    const int ticket = ++nextTicket;
    orderCallback["query"].push_back({ticket, std::move(callback)});
    // Captures the ticket and not this: the reply may come after the manager is gone, and
    // Instance() is then null and the reply is dropped.
    mInterface->QueryOrderInGame(orderId, [ticket](const std::string& info) {
        if (auto* pay = Instance()) pay->AnswerTicket(info, ticket);
    });
}

// ---- Answers

bool PayManager::ReceiveMessage(std::string_view method, const std::string& text) {
    if (method == "PayCheckCallBack") {
        PayCheckCallBack(text);
        return true;
    }
    if (method == "OrderCheckCallBack") {
        OrderCheckCallBack(text);
        return true;
    }
    // False tells the caller that the method name is not one handled here.
    return false;
}

// Replaces the waiting buyer without calling it and gives the new one its own serial. The first
// buyer gets 1, which leaves 0 free to mean "no buyer" in a Confirmation.
void PayManager::Buy(OrderPayCallbackHandler callback) {
    _payCallFun = std::move(callback);
    ++buyerSerial;
}

void PayManager::Report(PayStatus status, const std::string& payId, const std::string& userData,
                        const std::string& tradeId) {
    // The slot is emptied before the call, because the callback may start another purchase;
    // clearing it afterwards would wipe out that new buyer. The explicit nullptr is needed since a
    // moved-from std::function has no specified content. A buyer is thus called at most once.
    auto buyer = std::move(_payCallFun);
    _payCallFun = nullptr;
    if (buyer) buyer(status, payId, userData, tradeId);
}

void PayManager::Replenish(PayStatus status, const std::string& payId, const std::string& userData,
                           const std::string& tradeId) {
    // Calls a copy, so the callback may install another replenishment callback without destroying
    // the function that is running.
    if (auto inventory = _inventoryCallFun) inventory(status, payId, userData, tradeId);
}

// Tells whether a trade was the last one seen, was granted already or is being confirmed now. Ids
// of up to 10 characters never count as repeats: "1234567890" passes each time, while an
// 11-character id is checked.
bool PayManager::IsRepeat(const std::string& tradeId) const {
    if (tradeId.size() <= 10) return false;
    return tradeId == _tradeId || grantedTrades.count(tradeId) > 0 || confirmingTrades.count(tradeId) > 0;
}

void PayManager::PayCheckCallBack(const std::string& param) {
    Log("PayCheckCallBack param = " + param);
    // With nobody to tell, the message is dropped before _tradeId is touched, so a later replay of
    // it is not mistaken for a repeat.
    if (!_payCallFun && !_inventoryCallFun) return;
    // The fields are pay id, result word, user data and an optional trade id.
    // "7#Paysuccess#bag#ABCDEFGH0001" gives pay id "7", user data "bag" and a 12-character trade
    // id; without the last field the trade id stays empty and no repeat check is made.
    auto parts = R::Split(param, '#', 4);
    if (parts.size() < 3) return;
    const std::string payId = parts[0];
    const std::string userData = parts[2];
    const std::string tradeId = parts.size() == 4 ? parts[3] : "";
    if (parts.size() == 4) {
        if (IsRepeat(tradeId)) {
            Log("PayCheckCallBack === 同一订单多次回调 orderId: " + tradeId);
            return;
        }
        // Remembered whatever the result word is, so a second cancel message for the same long id
        // is dropped as well.
        _tradeId = tradeId;
    }
    // The default covers "Payfail" and any word not listed below.
    PayStatus status = PayStatus::PayFail;
    if (parts[1] == "Paysuccess") {
        status = PayStatus::PaySuccess;
    } else if (parts[1] == "Paycancel") {
        status = PayStatus::PayCancel;
    } else if (parts[1] == "PayNetError") {
        status = PayStatus::PayNetError;
        // Overwrites the id stored just above, so the next message about this order is not
        // rejected as a repeat.
        _tradeId = "1";
    }

    // With pay type -1 the result is delivered at once, without asking the order server; any other
    // type goes on to the branches further down.
    if (mInterface->GetDefaultPayType() == -1) {
        Log("PayCheckCallBack free类型直接回调，不进行订单查询~");
        // Marked before the callback runs, so a repeat that arrives during it is already
        // recognised.
        if (status == PayStatus::PaySuccess && tradeId.size() > 10) grantedTrades.insert(tradeId);
        if (_payCallFun) {
            Log("PayCheckCallBack 执行支付回调");
            Report(status, payId, userData, tradeId);
        } else {
            Log("PayCheckCallBack 执行补单回调");
            Replenish(status, payId, userData, tradeId);
        }
        // Delivered without a server: the record has done its job.
        const bool settled = status == PayStatus::PaySuccess || status == PayStatus::PayFail;
        // A cancel or a network error leaves the trade record in place.
        if (settled && !tradeId.empty()) mInterface->ClearTradeInfoList(tradeId);
        return;
    }

    if (_payCallFun) {
        Log("PayCheckCallBack 执行支付回调");
        // These two results are final for the buyer and need no server query. Success and failure
        // are both checked, so a "Payfail" whose order the server reads as paid still ends as
        // PaySuccess.
        if (status == PayStatus::PayCancel || status == PayStatus::PayNetError) {
            Report(status, payId, userData, tradeId);
        } else {
            // The current serial ties the confirmation to this buyer; if another purchase replaces
            // the buyer before the reply, the late verdict cannot reach the wrong one.
            Confirm(status, payId, userData, tradeId, buyerSerial);
        }
    } else if (status == PayStatus::PaySuccess && !tradeId.empty()) {
        // A replayed or late order: the server must vouch for it before anything is granted.
        Confirm(status, payId, userData, tradeId, 0);
    } else {
        Log("PayCheckCallBack 执行补单回调");
        // Reached by failures, cancels and network errors with no buyer waiting, and by a success
        // without a trade id, for which there is no order to query.
        Replenish(status, payId, userData, tradeId);
    }
}

void PayManager::Confirm(PayStatus status, const std::string& payId, const std::string& userData,
                         const std::string& tradeId, int buyer) {
    // Marks the order as in progress for the whole series of queries, so a repeated result message
    // does not start a second one. QueryAnswered removes the mark at the verdict or when it gives
    // up.
    if (tradeId.size() > 10) confirmingTrades.insert(tradeId);
    Log("PayCheckCallBack 添加query_order定时器, 3s秒后执行");
    // Shared because the timer task and the query's answer function hold the same record in turn,
    // and the attempt count must survive from one retry to the next.
    ScheduleQuery(std::make_shared<Confirmation>(Confirmation{status, payId, userData, tradeId, buyer, 0, {}}));
}

void PayManager::ScheduleQuery(std::shared_ptr<Confirmation> confirmation) {
    // Runs once after three ticks; a retry is a new task, not a repetition of this one.
    auto task = Extend::TimerTask::AddTask(
        QueryDelayTicks, [confirmation](int) { RunQuery(confirmation); }, "query_order", 1);
    // Held weakly: the task's function owns the confirmation, so a strong pointer back would keep
    // both alive in a cycle.
    confirmation->task = task;
}

void PayManager::RunQuery(std::shared_ptr<Confirmation> confirmation) {
    auto* pay = Instance();
    // The timer can fire after the manager is gone; the confirmation then ends here without a
    // report.
    if (!pay) return;
    // Counted before the query goes out, so the first answer already sees attempts == 1.
    confirmation->attempts += 1;
    pay->Log(confirmation->attempts == 1 ? "PayCheckCallBack QueryOrder 收到结果回调查询订单状态"
                                         : "PayCheckCallBack QueryOrder 网络原因失败，再次请求");
    pay->QueryOrderInGame(confirmation->tradeId, [confirmation](int ret, std::string result) {
        if (auto* p = Instance()) p->QueryAnswered(confirmation, ret, result);
    });
}

void PayManager::QueryAnswered(const std::shared_ptr<Confirmation>& confirmation, int ret, const std::string& result) {
    Log("PayCheckCallBack 移除query_order定时器");
    // Must come before any rescheduling, because ScheduleQuery overwrites confirmation->task and
    // the new task would be removed instead. lock() gives null when the task has already been
    // released.
    if (auto task = confirmation->task.lock()) Extend::TimerTask::RemoveTask(task);
    // Works on a copy, so the values stay fixed while the callbacks below run game code.
    const Confirmation c = *confirmation;
    if (ret < 0) {
        // Only a missing answer (ret -1) is retried. Attempts 1 to 4 schedule another query; at
        // attempt 5 the test 5 < 5 fails and the confirmation gives up.
        if (c.attempts < MaxQueries) {
            Log("PayCheckCallBack 查询失败 继续查询 result:" + result);
            ScheduleQuery(confirmation);
            return;
        }
        // Together with the erase below, this makes IsRepeat forget the order, so a replay can
        // start a new confirmation.
        _tradeId = "1";
        Log("PayCheckCallBack QueryOrder 定时器循环次数达到上限，停止请求");
        confirmingTrades.erase(c.tradeId);  // unconfirmed: the SDK keeps its record for a later replay
        if (IsWaiting(c.buyer)) Report(PayStatus::PayNetError, c.payId, c.userData, c.tradeId);
        return;
    }
    Log("PayCheckCallBack 查询成功 result:" + result);
    // The check below also looks for both field names in the raw text, so a field the server left
    // out cannot pass on whatever value the parsed struct holds for it.
    const QueryOrderInfo info = QueryOrderInfo::FromJson(result);
    Log("PayCheckCallBack 查询成功 isConsume:" + info.isConsume);
    Log("PayCheckCallBack 查询成功 tradeState:" + info.tradeState);
    // Only an answer the server gave with code "200" can vouch for an order.
    const bool paid = ret == 1 && result.find("tradeState") != std::string::npos &&
                      result.find("isConsume") != std::string::npos && info.isConsume == "false" &&
                      info.tradeState == "SUCCESS";
    // A verdict has been reached, paid or not, so the order no longer counts as being confirmed.
    confirmingTrades.erase(c.tradeId);
    bool delivered = false;
    if (paid) {
        // Recorded before either callback is called, so a replay that arrives during the callback
        // is refused.
        if (c.tradeId.size() > 10) grantedTrades.insert(c.tradeId);
        // Suppose buyer 3 started this confirmation and purchase 4 was made before the reply: the
        // serial is now 4, buyer 3 no longer waits, and the paid order goes to replenishment
        // instead.
        if (IsWaiting(c.buyer)) {
            Log("PayCheckCallBack 执行支付回调");
            delivered = true;
            // The buyer gets the pay id from the server's reply, while the replenishment branch
            // passes on the one from the result message.
            Report(PayStatus::PaySuccess, info.payId, c.userData, c.tradeId);
        } else if (_inventoryCallFun) {
            Log("PayCheckCallBack 执行补单回调");
            delivered = true;
            Replenish(PayStatus::PaySuccess, c.payId, c.userData, c.tradeId);
        } else {
            // Nobody received the order, so it must not stay listed as granted.
            grantedTrades.erase(c.tradeId);
        }
    } else if (IsWaiting(c.buyer)) {
        delivered = true;
        // With ret 0 the reply is a failure code, so the pay id comes from the original message
        // instead.
        Report(PayStatus::PayFail, ret == 1 ? info.payId : c.payId, c.userData, c.tradeId);
    }
    if (!delivered) {
        Log("PayCheckCallBack no buyer waits for this order; its trade record stays, orderId: " + c.tradeId);
        return;
    }
    // Done last, after the callback has returned, for a paid order and for a reported failure
    // alike. An empty trade id has no record to clear.
    if (!c.tradeId.empty()) mInterface->ClearTradeInfoList(c.tradeId);
}

void PayManager::OrderCheckCallBack(const std::string& info) {
    Log("PayManager GameParam OrderCheckCallBack info = " + info);
    auto parts = R::Split(info, '#', 3);
    // Pads a short message with empty fields, so parts[1] and parts[2] can be read below; an
    // unknown or empty action finds no queue and is ignored.
    parts.resize(3);
    auto it = orderCallback.find(parts[1]);
    if (it == orderCallback.end() || it->second.empty()) return;
    // Any first field other than "1" or "-1", an empty one included, becomes 0, the failure code
    // that is not retried.
    const int ret = parts[0] == "1" ? 1 : parts[0] == "-1" ? -1 : 0;
    auto callback = std::move(it->second.front().callback);
    // The entry leaves the queue before its callback runs, since the callback may make a new
    // request and change the queue.
    it->second.pop_front();
    if (callback) callback(ret, parts[2]);
}

// Delivers a reply to the request that asked for it, whatever the order of arrival: with tickets 5
// and 6 waiting, a reply for 6 leaves 5 in the queue. OrderCheckCallBack, in contrast, takes the
// front entry.
void PayManager::AnswerTicket(const std::string& info, int ticket) {
    Log("PayManager GameParam OrderCheckCallBack info = " + info);
    auto parts = R::Split(info, '#', 3);
    parts.resize(3);
    auto it = orderCallback.find(parts[1]);
    if (it == orderCallback.end()) return;
    auto& queue = it->second;
    auto entry =
        std::find_if(queue.begin(), queue.end(), [ticket](const PendingOrder& p) { return p.ticket == ticket; });
    if (entry == queue.end()) return;  // already answered by the SDK's own message
    const int ret = parts[0] == "1" ? 1 : parts[0] == "-1" ? -1 : 0;
    // Moved out first, because erase invalidates entry; the call comes last, when the queue is no
    // longer being used here.
    auto callback = std::move(entry->callback);
    queue.erase(entry);
    if (callback) callback(ret, parts[2]);
}

}  // namespace Zeph
