/*
 * Declares the single entry point for statistics calls, built on a singleton base that pairs this
 * class with the TjBase platform interface. Call init() first, since the instance methods hand
 * their work to the object it creates. Several operations come as overloads that take separate
 * values, ready JSON text or a structure, and these converge on the same interface object.
 */
#pragma once
// Forwards the shell's statistics events to the SDK (object "TjManager", log tag "TJ") and builds the
// few JSON parameter texts it needs with the JSON library, in the key order given.
#include <string>

#include "bridge/extend/ManagerSingleton.h"
#include "bridge/tj/TjBase.h"

namespace Zeph {

// Forward declarations are enough for the reference parameters below. A caller that builds one of
// these structs has to include its full definition.
struct PayParam;
struct PayChargeParam;

// Declares no mInterface of its own: the pointer used by the methods is inherited from
// ManagerSingleton. The class is final, so platform differences belong in a TjBase implementation
// and not in a subclass of this one.
class TjManager final : public Extend::ManagerSingleton<TjManager, TjBase> {
public:
    static constexpr const char* ClassName = "TjManager";
    static constexpr const char* Tag = "TJ";

    void init() override;  // creates TjAndroid once

    // Events
    void TJCustomEvent(const std::string& eventId);
    // The type of the second argument chooses between this overload and the attribute map below.
    void TJCustomEvent(const std::string& eventId, const std::string& label);
    void TJCustomEvent(const std::string& eventId, const JavaMap& attributes);
    void TJEventValue(const std::string& eventId, const JavaMap& attributes, int duration);
    void StartLevel(const std::string& level);
    void FinishLevel(const std::string& level, const std::string& score);
    void FailLevel(const std::string& level, const std::string& score);
    void TJPay(double money, double coin, int source);
    void TJPayAndBuy(double money, const std::string& item, int number, double price, int source);
    void onPageStart(const std::string& sid);
    void onPageEnd(const std::string& sid);
    void TJChargeResult(const std::string& tradeId);
    void TjPayOnAccount(const std::string& tradeId);
    void UlmCallFunc(const std::string& funcName, const std::string& arg1, const std::string& arg2,
                     const std::string& arg3);
    void TjSendShowEvent(const std::string& json);
    void TjSendClickEvent(const std::string& json);
    void TjSendVideoShowEvent(const std::string& json);
    void TjSendLevelEvent(const std::string& json);
    void TjSendAccountEvent(const std::string& json);
    void TjSendShareEvent(const std::string& json);
    void TjSendTrackingEvent(const std::string& json);
    void TjPayPurchase(const std::string& orderId, const std::string& levelId, const std::string& giftId,
                       const std::string& giftType, int giftNum, const std::string& giftPrice,
                       const std::string& tokenType, const std::string& payChannel, const std::string& custom);
    // Takes text that is already JSON and does not check it, so malformed text reaches the
    // interface as it is.
    void TjPayPurchase(const std::string& json);
    void TjPayPurchase(const PayParam& param);
    void TjPayCharge(const std::string& orderId, int payStatus, int isReplenish);
    void TjPayCharge(const std::string& json);
    void TjPayCharge(const PayChargeParam& param);

    // Parameters
    void SetTjParameter(const std::string& json);
    void SetTjLevelId(const std::string& levelId);        // {"level_id":"<levelId>"}
    void SetTjActivityProgress(const std::string& json);  // {"activities":<json>}; invalid JSON is dropped
    void SetTjArtifact(const std::string& json);
    // Converts with FlatJson, logs the resulting text, then goes on through the text overload.
    void SetTjArtifact(const JavaMap& map);
    void SetTjExtraData(const std::string& json);
    void SetTjExtraData(const JavaMap& map);
    void SetCommonParameter(const std::string& json);
    // Converts like the other map overloads but writes no log line.
    void SetCommonParameter(const JavaMap& map);
    void SetALiYunUpData(const std::string& data);

    // Needs no instance, so it works before init().
    static std::string FlatJson(const JavaMap& map);  // "{}" when empty; string members in the map's order

    // Answers false for each message without reading the method name or the text.
    bool ReceiveMessage(std::string_view method, const std::string& text) override { return false; }
};

}  // namespace Zeph
