/*
 * Requests points orders, reports them back and routes the combined answers to the right callback.
 * GetIntegralDataCallBack receives a type number and a payload joined by '#', and the type decides
 * who is called. Points, activity and report requests have one callback member apiece, while
 * product and order queries wait in orderAnswers under their type. The order list from the last
 * Points answer is kept in order, with hasOrder set, and reporting depends on it.
 */
#include "bridge/BridgeText.h"
#include "bridge/core/CoreAnswers.h"
#include "bridge/core/CoreManager.h"
#include "engine/platform/storage/Json.h"

// The core manager's points orders: the order list and its report, the points activity and the
// product and order queries, with their answers.
namespace Zeph {

using R = BridgeText;

// ---- Points orders

void CoreManager::GetIntegralData(OrderListCallback callback) {
    getMobliePointsCallFun = std::move(callback);
    mInterface->GetIntegralData();
}

void CoreManager::OpenIntegralActivity(TextCallback callback) {
    // The newer activity calls below use this same member, so the latest opening receives the next
    // Notice answer.
    getIntegralCallFun = std::move(callback);
    mInterface->OpenIntegralActivity();
}

// Builds a status entry for each order in the stored list: orders A1 and B2 give two objects
// holding their orderId and the status "2".
void CoreManager::ReportIntegralAll(ReportCallback callback) {
    // Needs an earlier Points answer; before one has arrived, nothing is sent and the callback is
    // not kept.
    if (!hasOrder) return;
    nlohmann::ordered_json list = nlohmann::ordered_json::array();
    for (const auto& item : order.ordertList) list.push_back({{"orderId", item.orderId}, {"status", "2"}});
    const std::string text = engine::Json::Dump(list);
    Log(Tag, "Integral Report = " + text);
    getIntegralReportCallFun = std::move(callback);
    mInterface->ReportIntegral(text);
}

void CoreManager::getProductData(TextCallback callback) {
    // Queued by answer type, not by method: getProductDataV3 waits under the same type, and the
    // other V3 queries likewise share the queue of their older counterpart.
    orderAnswers.Push(CallBackType::ProductData, std::move(callback));
    mInterface->getProductData();
}
void CoreManager::getOrderData(TextCallback callback) {
    orderAnswers.Push(CallBackType::OrderData, std::move(callback));
    mInterface->getOrderData();
}
void CoreManager::getLostOrderData(TextCallback callback) {
    orderAnswers.Push(CallBackType::LostOrderData, std::move(callback));
    mInterface->getLostOrderData();
}
void CoreManager::updateOrderState(const std::string& json, TextCallback callback) {
    orderAnswers.Push(CallBackType::UpdateOrderState, std::move(callback));
    mInterface->updateOrderState(json);
}
void CoreManager::getProductDataV3(TextCallback callback) {
    orderAnswers.Push(CallBackType::ProductData, std::move(callback));
    mInterface->getProductDataV3();
}
void CoreManager::getOrderDataV3(TextCallback callback) {
    orderAnswers.Push(CallBackType::OrderData, std::move(callback));
    mInterface->getOrderDataV3();
}
void CoreManager::getLostOrderDataV3(TextCallback callback) {
    orderAnswers.Push(CallBackType::LostOrderData, std::move(callback));
    mInterface->getLostOrderDataV3();
}
void CoreManager::updateOrderStateV3(const std::string& json, TextCallback callback) {
    orderAnswers.Push(CallBackType::UpdateOrderState, std::move(callback));
    mInterface->updateOrderStateV3(json);
}
void CoreManager::openNewIntegralActivity(TextCallback callback) {
    getIntegralCallFun = std::move(callback);
    mInterface->openNewIntegralActivity();
}
void CoreManager::openNewIntegralActivityV3(TextCallback callback) {
    getIntegralCallFun = std::move(callback);
    mInterface->openNewIntegralActivityV3();
}
void CoreManager::SetIntegralOutOrderIdCallBack(TextCallback callback) {
    integralOutOrderIdCallFun = std::move(callback);
}

// ---- Answers

void CoreManager::GetIntegralDataCallBack(const std::string& result) {
    auto pieces = R::Split(result, '#', 2);
    // An answer without '#' still gets a second, empty part, so reading the payload stays in
    // range.
    pieces.resize(2);
    const std::string& info = pieces[1];
    Log(Tag, "Integral callType = " + pieces[0]);
    Log(Tag, "Integral info = " + info);
    auto type = R::ToInt(pieces[0]);
    // A type that is not a number is dropped before any callback is touched.
    if (!type) return;
    switch (*type) {
        case static_cast<int>(CallBackType::Report):
            if (!info.empty() && getIntegralReportCallFun) {
                // The payload is read by hand so that ret may be a number or numeric text:
                // {"ret":1,"msg":"ok"} and {"ret":"1","msg":"ok"} both give 1. Without a usable
                // ret the callback is not run.
                auto j = R::ParseObject(info);
                std::optional<int> ret;
                std::string msg;
                if (j) {
                    R::Read(*j, "msg", msg);
                    auto it = j->find("ret");
                    if (it != j->end() && it->is_number_integer()) ret = it->get<int>();
                    if (it != j->end() && it->is_string()) ret = R::ToInt(it->get<std::string>());
                }
                if (ret) getIntegralReportCallFun(*ret, msg, order.ordertList);
            }
            // Cleared even when the payload was empty or unusable, so a report waits for one
            // answer at most. An empty Points or Notice payload instead leaves its callback
            // waiting.
            getIntegralReportCallFun = nullptr;
            break;
        case static_cast<int>(CallBackType::Points):
            if (!info.empty() && getMobliePointsCallFun) {
                // Stored before the callback runs, so that the callback can call ReportIntegralAll
                // straight away.
                order = Order::FromJson(info);
                hasOrder = true;
                TakeAnswer(getMobliePointsCallFun)(order.ordertList);
            }
            break;
        case static_cast<int>(CallBackType::Notice):
            if (!info.empty() && getIntegralCallFun) TakeAnswer(getIntegralCallFun)(info);
            break;
        default: {
            // The remaining types are looked up by the received text, so "4" followed by a payload
            // goes to a waiting order query. A type with nobody waiting is ignored.
            if (auto callback = orderAnswers.Pop(pieces[0])) callback(info);
        }
    }
}

void CoreManager::IntegralOutOrderIdCallBack(const std::string& outOrderId) {
    // The listener stays registered after being called, so it receives each later non-empty id as
    // well.
    if (!outOrderId.empty() && integralOutOrderIdCallFun) integralOutOrderIdCallFun(outOrderId);
}

}  // namespace Zeph
