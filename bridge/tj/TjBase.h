/*
 * Defines the set of statistics operations that callers use without knowing the platform. Every
 * body is empty rather than pure virtual, so an implementation overrides just what it supports and
 * the remaining calls are silently ignored. Events, levels, payments and shared parameters each
 * have their own methods, and several offer a JSON variant beside the one with separate arguments.
 */
#pragma once
// The statistics service's platform interface; every operation does nothing here.
#include <string>

#include "bridge/android/JavaSide.h"

namespace Zeph {

class TjBase {
public:
    // Virtual so that deleting an implementation through a TjBase pointer runs the derived
    // destructor.
    virtual ~TjBase() = default;
    virtual void init() {}
    // Overrides must repeat these signatures exactly. Marking them override makes the compiler
    // reject a mismatch that would otherwise leave the empty body in use.
    virtual void TJCustomEvent(const std::string& eventId) {}
    virtual void TJCustomEvent(const std::string& eventId, const std::string& label) {}
    virtual void TJCustomEvent(const std::string& eventId, const JavaMap& attributes) {}
    virtual void TJEventValue(const std::string& eventId, const JavaMap& attributes, int duration) {}
    virtual void StartLevel(const std::string& level) {}
    virtual void FinishLevel(const std::string& level, const std::string& score) {}
    virtual void FailLevel(const std::string& level, const std::string& score) {}
    virtual void TJPay(double money, double coin, int source) {}
    virtual void TJPayAndBuy(double money, const std::string& item, int number, double price, int source) {}
    virtual void onPageStart(const std::string& sid) {}
    virtual void onPageEnd(const std::string& sid) {}
    virtual void ChargeResult(const std::string& tradeId) {}
    // Takes the target function by name with exactly three text arguments, so a caller with fewer
    // still has to pass something for the rest.
    virtual void UlmCallFunc(const std::string& funcName, const std::string& arg1, const std::string& arg2,
                             const std::string& arg3) {}
    // The TjSend methods take their whole event as one JSON text; nothing here checks its shape.
    virtual void TjSendShowEvent(const std::string& json) {}
    virtual void TjSendClickEvent(const std::string& json) {}
    virtual void TjSendVideoShowEvent(const std::string& json) {}
    virtual void TjSendLevelEvent(const std::string& json) {}
    virtual void TjSendAccountEvent(const std::string& json) {}
    virtual void TjSendShareEvent(const std::string& json) {}
    virtual void TjSendTrackingEvent(const std::string& json) {}
    // A purchase for the statistics: the order, where it was bought, what and for how much.
    virtual void TjPayPurchase(const std::string& orderId, const std::string& levelId, const std::string& giftId,
                               const std::string& giftType, int giftNum, const std::string& giftPrice,
                               const std::string& tokenType, const std::string& payChannel, const std::string& custom) {
    }
    // The JSON form of a purchase, chosen by passing one argument instead of nine.
    virtual void TjPayPurchase(const std::string& json) {}
    // payStatus and isReplenish are plain ints, so the compiler will not notice if the two are
    // swapped.
    virtual void TjPayCharge(const std::string& orderId, int payStatus, int isReplenish) {}
    virtual void TjPayCharge(const std::string& json) {}
    virtual void SetTjParameter(const std::string& json) {}
    virtual void SetTjArtifact(const std::string& json) {}
    virtual void SetTjExtraData(const std::string& json) {}
    virtual void SetCommonParameter(const std::string& json) {}
    virtual void SetALiYunUpData(const std::string& data) {}
};

}  // namespace Zeph
