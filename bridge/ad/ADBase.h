/*
 * Lets ADManager work with a platform's ad service without knowing which one it is. Because each
 * operation has a default body, a platform overrides just those it supports.
 */
#pragma once
// The ad service's platform interface. Defaults: readiness, open-in-level and type-exists answer true;
// texts are empty; numbers 0; GetHideAdFlag false; the rest do nothing.
#include <string>

namespace Zeph {

class ADBase {
public:
    // Virtual, so that deleting a platform object through an ADBase pointer runs its own
    // destructor.
    virtual ~ADBase() = default;
    virtual void init() {}
    virtual void SetIsShowPcAd(bool isShow) {}
    virtual void OpenAd(const std::string& name) {}
    virtual void OpenAd(const std::string& name, int width, int height, int x, int y) {}
    virtual void OpenYsAd(const std::string& name, int width, int height, int x, int y) {}
    virtual void CloseAd(const std::string& name) {}
    // With true as the default, a platform without a readiness check is not stopped by the
    // NotReady answer in ADManager::OpenAd.
    virtual bool IsAdReady(const std::string& name) { return true; }
    virtual bool IsAdBeOpenInLevel(const std::string& name, int level) { return true; }
    virtual std::string GetAdPositionParam(const std::string& name, const std::string& param) { return {}; }
    virtual bool IsAdTypeExist(const std::string& name) { return true; }
    virtual int GetVideoLimitOpenNum() { return 0; }
    virtual std::string GetNativeData(const std::string& name) { return {}; }
    virtual void ShowMsgAD(const std::string& name, const std::string& rectInfo) {}
    virtual void CloseMSGAD(const std::string& name) {}
    virtual void SetHideAdFlag(bool flag) {}
    virtual bool GetHideAdFlag() { return false; }
    virtual void OpenAutoPos(const std::string& pos) {}
    virtual void CloseAutoPos(const std::string& pos) {}
    virtual int GetBannerHeight(const std::string& pos) { return 0; }
};

}  // namespace Zeph
