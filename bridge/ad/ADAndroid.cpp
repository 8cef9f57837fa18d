/*
 * Turns each ad operation into a call of a named Java function, with the arguments boxed in the
 * order given. Answers of queries come back directly as bool, int or string through the typed
 * CallFun. The function names and the argument order must match the Java side, since nothing here
 * checks them at compile time.
 */
#include "bridge/ad/ADAndroid.h"

#include "bridge/AndroidBridge.h"

namespace Zeph {

namespace {
// Fetched anew for each call and not stored, so no reference is left over when the singleton is
// reset.
AndroidBridge& Bridge() { return AndroidBridge::Instance(); }
}  // namespace

void ADAndroid::OpenAd(const std::string& name) { Bridge().CallFun("openAd", {name}); }
// Uses the Java function openYsAd, as OpenYsAd does, but with five arguments. The call without a
// size goes to openAd.
void ADAndroid::OpenAd(const std::string& name, int width, int height, int x, int y) {
    Bridge().CallFun("openYsAd", {name, width, height, x, y});
}
void ADAndroid::OpenYsAd(const std::string& name, int width, int height, int x, int y) {
    // The extra sixth argument, 1, is what sets this call apart from the sized OpenAd.
    Bridge().CallFun("openYsAd", {name, width, height, x, y, std::int32_t{1}});
}
void ADAndroid::CloseAd(const std::string& name) { Bridge().CallFun("closeAd", {name}); }
bool ADAndroid::IsAdReady(const std::string& name) { return Bridge().CallFun<bool>("isAdReady", {name}); }
bool ADAndroid::IsAdBeOpenInLevel(const std::string& name, int level) {
    return Bridge().CallFun<bool>("isAdBeOpenInLevel", {name, level});
}
std::string ADAndroid::GetAdPositionParam(const std::string& name, const std::string& param) {
    return Bridge().CallFun<std::string>("getAdPositionParam", {name, param});
}
bool ADAndroid::IsAdTypeExist(const std::string& name) { return Bridge().CallFun<bool>("isAdTypeExist", {name}); }
int ADAndroid::GetVideoLimitOpenNum() { return Bridge().CallFun<std::int32_t>("getVideoLimitOpenNum"); }
std::string ADAndroid::GetNativeData(const std::string& name) {
    return Bridge().CallFun<std::string>("getNativeData", {name});
}
void ADAndroid::ShowMsgAD(const std::string& name, const std::string& rectInfo) {
    Bridge().CallFun("showMsgAD", {name, rectInfo});
}
void ADAndroid::CloseMSGAD(const std::string& name) { Bridge().CallFun("closeMSGAD", {name}); }
void ADAndroid::SetHideAdFlag(bool flag) { Bridge().CallFun("setHideAdFlag", {flag}); }
// Java answers this one with an integer: 1 is true and every other number is false, although the
// setter sends a bool.
bool ADAndroid::GetHideAdFlag() { return Bridge().CallFun<std::int32_t>("getHideAdFlag") == 1; }
void ADAndroid::OpenAutoPos(const std::string& pos) { Bridge().CallFun("openAutoPos", {pos}); }
void ADAndroid::CloseAutoPos(const std::string& pos) { Bridge().CallFun("closeAutoPos", {pos}); }
int ADAndroid::GetBannerHeight(const std::string& pos) {
    return Bridge().CallFun<std::int32_t>("getBannerHeight", {pos});
}

}  // namespace Zeph
