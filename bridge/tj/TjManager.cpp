/*
 * Passes statistics events and parameters on to one platform object, mInterface, which init()
 * creates as a TjAndroid. The forwarding methods use that pointer without a check, so init() has
 * to run before them. Events go straight through with their arguments unchanged. Parameters may
 * first be shaped here: a map becomes flat JSON text through FlatJson, while a level id or an
 * activity list is wrapped in a one-member object and handed to SetTjParameter. Text that arrives
 * as JSON is passed on unparsed, except in SetTjActivityProgress.
 */
#include "bridge/tj/TjManager.h"

#include <nlohmann/json.hpp>

#include "bridge/core/CoreManager.h"
#include "bridge/pay/PayParam.h"
#include "bridge/tj/TjAndroid.h"
#include "engine/platform/storage/Json.h"

namespace Zeph {

// The null test makes repeated calls harmless: a second call neither replaces the object nor runs
// its init() again. The pointer is stored before the inner init() runs.
void TjManager::init() {
    if (!mInterface) {
        mInterface = std::make_unique<TjAndroid>();
        mInterface->init();
    }
}

void TjManager::TJCustomEvent(const std::string& eventId) { mInterface->TJCustomEvent(eventId); }
void TjManager::TJCustomEvent(const std::string& eventId, const std::string& label) {
    mInterface->TJCustomEvent(eventId, label);
}
void TjManager::TJCustomEvent(const std::string& eventId, const JavaMap& attributes) {
    mInterface->TJCustomEvent(eventId, attributes);
}
void TjManager::TJEventValue(const std::string& eventId, const JavaMap& attributes, int duration) {
    mInterface->TJEventValue(eventId, attributes, duration);
}
void TjManager::StartLevel(const std::string& level) { mInterface->StartLevel(level); }
void TjManager::FinishLevel(const std::string& level, const std::string& score) {
    mInterface->FinishLevel(level, score);
}
void TjManager::FailLevel(const std::string& level, const std::string& score) { mInterface->FailLevel(level, score); }
void TjManager::TJPay(double money, double coin, int source) { mInterface->TJPay(money, coin, source); }
void TjManager::TJPayAndBuy(double money, const std::string& item, int number, double price, int source) {
    mInterface->TJPayAndBuy(money, item, number, price, source);
}
void TjManager::onPageStart(const std::string& sid) { mInterface->onPageStart(sid); }
void TjManager::onPageEnd(const std::string& sid) { mInterface->onPageEnd(sid); }
void TjManager::TJChargeResult(const std::string& tradeId) { mInterface->ChargeResult(tradeId); }
// Ends in the same interface call as TJChargeResult, so using both for one tradeId calls
// ChargeResult twice.
void TjManager::TjPayOnAccount(const std::string& tradeId) { mInterface->ChargeResult(tradeId); }
void TjManager::UlmCallFunc(const std::string& funcName, const std::string& arg1, const std::string& arg2,
                            const std::string& arg3) {
    mInterface->UlmCallFunc(funcName, arg1, arg2, arg3);
}
void TjManager::TjSendShowEvent(const std::string& json) { mInterface->TjSendShowEvent(json); }
void TjManager::TjSendClickEvent(const std::string& json) { mInterface->TjSendClickEvent(json); }
void TjManager::TjSendVideoShowEvent(const std::string& json) { mInterface->TjSendVideoShowEvent(json); }
void TjManager::TjSendLevelEvent(const std::string& json) { mInterface->TjSendLevelEvent(json); }
void TjManager::TjSendAccountEvent(const std::string& json) { mInterface->TjSendAccountEvent(json); }
void TjManager::TjSendShareEvent(const std::string& json) { mInterface->TjSendShareEvent(json); }
void TjManager::TjSendTrackingEvent(const std::string& json) { mInterface->TjSendTrackingEvent(json); }
void TjManager::TjPayPurchase(const std::string& orderId, const std::string& levelId, const std::string& giftId,
                              const std::string& giftType, int giftNum, const std::string& giftPrice,
                              const std::string& tokenType, const std::string& payChannel, const std::string& custom) {
    mInterface->TjPayPurchase(orderId, levelId, giftId, giftType, giftNum, giftPrice, tokenType, payChannel, custom);
}
void TjManager::TjPayPurchase(const std::string& json) { mInterface->TjPayPurchase(json); }
// Turns the struct into its JSON form and hands that to the interface. The header only
// forward-declares the type, so ToJson() can be called here because of the PayParam.h include.
void TjManager::TjPayPurchase(const PayParam& param) { mInterface->TjPayPurchase(param.ToJson()); }
void TjManager::TjPayCharge(const std::string& orderId, int payStatus, int isReplenish) {
    mInterface->TjPayCharge(orderId, payStatus, isReplenish);
}
void TjManager::TjPayCharge(const std::string& json) { mInterface->TjPayCharge(json); }
void TjManager::TjPayCharge(const PayChargeParam& param) { mInterface->TjPayCharge(param.ToJson()); }

void TjManager::SetTjParameter(const std::string& json) { mInterface->SetTjParameter(json); }

// Building the object with the JSON library keeps the id a string even when it looks like a
// number: level 12 gives {"level_id":"12"}, not {"level_id":12}.
void TjManager::SetTjLevelId(const std::string& levelId) {
    SetTjParameter(engine::Json::Dump(nlohmann::ordered_json{{"level_id", levelId}}));
}

void TjManager::SetTjActivityProgress(const std::string& json) {
    // The false argument turns exceptions off, so bad input, the empty string included, comes back
    // as a discarded value that has to be tested before use. The ordered type keeps the members of
    // the caller's objects in their written order.
    auto value = nlohmann::ordered_json::parse(json, nullptr, false);
    if (value.is_discarded()) {
        CoreManager::LogLine(Tag, "SetTjActivityProgress: the activities are not JSON; not sent");
        return;
    }
    // Nests the parsed value rather than the text, which would otherwise end up as one quoted
    // string. With [{"id":1}] the result is {"activities":[{"id":1}]}. A bare number or string is
    // valid JSON too and is wrapped the same way.
    SetTjParameter(engine::Json::Dump(nlohmann::ordered_json{{"activities", value}}));
}

void TjManager::SetTjArtifact(const std::string& json) { mInterface->SetTjArtifact(json); }
void TjManager::SetTjArtifact(const JavaMap& map) {
    const std::string text = FlatJson(map);
    CoreManager::LogLine(Tag, "SetTjArtifact = " + text);
    // The argument is a std::string, so this picks the text overload and does not call itself
    // again.
    SetTjArtifact(text);
}
void TjManager::SetTjExtraData(const std::string& json) { mInterface->SetTjExtraData(json); }
void TjManager::SetTjExtraData(const JavaMap& map) {
    const std::string text = FlatJson(map);
    CoreManager::LogLine(Tag, "SetTjExtraData = " + text);
    SetTjExtraData(text);
}
void TjManager::SetCommonParameter(const std::string& json) { mInterface->SetCommonParameter(json); }
void TjManager::SetCommonParameter(const JavaMap& map) { SetCommonParameter(FlatJson(map)); }
void TjManager::SetALiYunUpData(const std::string& data) { mInterface->SetALiYunUpData(data); }

std::string TjManager::FlatJson(const JavaMap& map) {
    // Starts as an explicit object because a default-constructed JSON value is null, and an empty
    // map would then be written as null instead of {}.
    nlohmann::ordered_json j = nlohmann::ordered_json::object();
    // A repeated key also keeps its first position: a=1, b=2, a=3 gives {"a":"3","b":"2"}.
    for (const auto& [key, value] : map) j[key] = value;  // a repeated key keeps its later value
    return engine::Json::Dump(j);
}

}  // namespace Zeph
