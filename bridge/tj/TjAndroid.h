/*
 * Declares the subset of TjBase operations that have an Android bridge call behind them. Whatever
 * is not overridden here keeps the empty base body, so UlmCallFunc, the TjSend methods,
 * TjPayPurchase and SetTjExtraData do nothing on this class.
 */
#pragma once
// The statistics service on Android (bridge functions through AndroidBridge).
#include "bridge/tj/TjBase.h"

namespace Zeph {

class TjAndroid final : public TjBase {
public:
    // All three overloads are overridden together. Dropping one would hide the base version from
    // calls made directly on a TjAndroid.
    void TJCustomEvent(const std::string& eventId) override;
    void TJCustomEvent(const std::string& eventId, const std::string& label) override;
    void TJCustomEvent(const std::string& eventId, const JavaMap& attributes) override;
    void TJEventValue(const std::string& eventId, const JavaMap& attributes, int duration) override;
    void StartLevel(const std::string& level) override;
    void FinishLevel(const std::string& level, const std::string& score) override;
    void FailLevel(const std::string& level, const std::string& score) override;
    void TJPay(double money, double coin, int source) override;
    void TJPayAndBuy(double money, const std::string& item, int number, double price, int source) override;
    void onPageStart(const std::string& sid) override;
    void onPageEnd(const std::string& sid) override;
    void ChargeResult(const std::string& tradeId) override;
    // Both forms of TjPayCharge are overridden, whereas neither form of TjPayPurchase is.
    void TjPayCharge(const std::string& orderId, int payStatus, int isReplenish) override;
    void TjPayCharge(const std::string& json) override;
    void SetTjParameter(const std::string& json) override;
    void SetTjArtifact(const std::string& json) override;
    void SetCommonParameter(const std::string& json) override;
    void SetALiYunUpData(const std::string& data) override;
};

}  // namespace Zeph
