/*
 * Forwards each social request to AndroidBridge::CallFun as a fixed function name plus its
 * arguments in order. No call returns a result; answers reach SocialManager separately, as
 * messages.
 */
#include "bridge/social/SocialAndroid.h"

#include "bridge/AndroidBridge.h"

namespace Zeph {

void SocialAndroid::Login(int type) { AndroidBridge::Instance().CallFun("login", {type}); }
void SocialAndroid::GetUserInfo(int type) { AndroidBridge::Instance().CallFun("getUserInfo", {type}); }
void SocialAndroid::Share(const JavaMap& attributes) { AndroidBridge::Instance().CallFun("share", {attributes}); }
void SocialAndroid::OpenWxCustomer(const std::string& companyId, const std::string& costumerUrl) {
    AndroidBridge::Instance().CallFun("openWxCustomer", {companyId, costumerUrl});
}

}  // namespace Zeph
