/*
 * Sends statistics calls to the Java side, one bridge function for each operation. Each method
 * packs its arguments into a JavaArgs list and hands it to Call, which passes it to AndroidBridge.
 * No result comes back, so callers learn nothing about delivery from these methods.
 */
#include "bridge/tj/TjAndroid.h"

#include "bridge/AndroidBridge.h"

namespace Zeph {

namespace {
// The single way out to the bridge in this class. The function name and the argument order form a
// contract with the receiver, so a change here needs the same change there.
void Call(const std::string& fn, const JavaArgs& args) { AndroidBridge::Instance().CallFun(fn, args); }
}  // namespace

// The three overloads share one bridge name; only the argument list tells them apart: id alone, id
// with a label, or id with a map.
void TjAndroid::TJCustomEvent(const std::string& eventId) { Call("TJCustomEvent", {eventId}); }
void TjAndroid::TJCustomEvent(const std::string& eventId, const std::string& label) {
    Call("TJCustomEvent", {eventId, label});
}
void TjAndroid::TJCustomEvent(const std::string& eventId, const JavaMap& attributes) {
    Call("TJCustomEvent", {eventId, attributes});
}
void TjAndroid::TJEventValue(const std::string& eventId, const JavaMap& attributes, int duration) {
    Call("TJEventValue", {eventId, attributes, duration});
}
void TjAndroid::StartLevel(const std::string& level) { Call("startLevel", {level}); }
void TjAndroid::FinishLevel(const std::string& level, const std::string& score) { Call("finishLevel", {level, score}); }
void TjAndroid::FailLevel(const std::string& level, const std::string& score) { Call("failLevel", {level, score}); }
// money and coin travel as doubles and source as an int, in this order.
void TjAndroid::TJPay(double money, double coin, int source) { Call("TJPay", {money, coin, source}); }
void TjAndroid::TJPayAndBuy(double money, const std::string& item, int number, double price, int source) {
    Call("TJPayAndBuy", {money, item, number, price, source});
}
void TjAndroid::onPageStart(const std::string& sid) { Call("onPageStart", {sid}); }
void TjAndroid::onPageEnd(const std::string& sid) { Call("onPageEnd", {sid}); }
// The bridge name carries a TJ prefix that the method name lacks.
void TjAndroid::ChargeResult(const std::string& tradeId) { Call("TJChargeResult", {tradeId}); }
void TjAndroid::TjPayCharge(const std::string& orderId, int payStatus, int isReplenish) {
    Call("TJPayCharge", {orderId, payStatus, isReplenish});
}
// Shares "TJPayCharge" with the three-argument form, but sends a single JSON text.
void TjAndroid::TjPayCharge(const std::string& json) { Call("TJPayCharge", {json}); }
void TjAndroid::SetTjParameter(const std::string& json) { Call("setTjParameter", {json}); }
// The bridge name is "setTrackArtifact", not the method's own name; searching for the latter will
// not find the receiver.
void TjAndroid::SetTjArtifact(const std::string& json) { Call("setTrackArtifact", {json}); }
void TjAndroid::SetCommonParameter(const std::string& json) { Call("setCommonParameter", {json}); }
void TjAndroid::SetALiYunUpData(const std::string& data) { Call("setALiYunUpData", {data}); }

}  // namespace Zeph
