/*
 * Holds no state of its own, so ADManager can create one and use it for all positions. It
 * overrides everything in ADBase except init and SetIsShowPcAd, which therefore do nothing on this
 * platform.
 */
#pragma once
// The ad service on Android, one Java call per operation through AndroidBridge.
#include "bridge/ad/ADBase.h"

namespace Zeph {

class ADAndroid final : public ADBase {
public:
    void OpenAd(const std::string& name) override;
    // Both OpenAd forms are overridden together, since overriding one alone would hide the other
    // for callers using this type.
    void OpenAd(const std::string& name, int width, int height, int x, int y) override;
    void OpenYsAd(const std::string& name, int width, int height, int x, int y) override;
    void CloseAd(const std::string& name) override;
    bool IsAdReady(const std::string& name) override;
    bool IsAdBeOpenInLevel(const std::string& name, int level) override;
    std::string GetAdPositionParam(const std::string& name, const std::string& param) override;
    bool IsAdTypeExist(const std::string& name) override;
    int GetVideoLimitOpenNum() override;
    std::string GetNativeData(const std::string& name) override;
    void ShowMsgAD(const std::string& name, const std::string& rectInfo) override;
    void CloseMSGAD(const std::string& name) override;
    void SetHideAdFlag(bool flag) override;
    bool GetHideAdFlag() override;
    void OpenAutoPos(const std::string& pos) override;
    void CloseAutoPos(const std::string& pos) override;
    int GetBannerHeight(const std::string& pos) override;
};

}  // namespace Zeph
