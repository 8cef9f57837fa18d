#pragma once
// The social service on Android: one bridge function per operation ("login", "getUserInfo", "share",
// "openWxCustomer"), answered to "SocialManager".
#include "bridge/social/SocialBase.h"

namespace Zeph {

class SocialAndroid final : public SocialBase {
public:
    void Login(int type) override;
    void GetUserInfo(int type) override;
    void Share(const JavaMap& attributes) override;
    void OpenWxCustomer(const std::string& companyId, const std::string& costumerUrl) override;
};

}  // namespace Zeph
