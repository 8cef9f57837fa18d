#pragma once
// The social service's platform interface (login, user information, sharing, customer service);
// every operation does nothing here.
#include <string>

#include "bridge/android/JavaSide.h"

namespace Zeph {

class SocialBase {
public:
    virtual ~SocialBase() = default;
    virtual void init() {}
    virtual void Login(int type) {}
    virtual void GetUserInfo(int type) {}
    virtual void Share(const JavaMap& attributes) {}
    virtual void OpenWxCustomer(const std::string& companyId, const std::string& costumerUrl) {}
};

}  // namespace Zeph
