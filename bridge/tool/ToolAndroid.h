#pragma once
// The tool service on Android: device calls through AndroidBridge and the HTTP form POST.
#include "bridge/tool/ToolBase.h"

namespace Zeph {

class ToolAndroid final : public ToolBase {
public:
    void ShockPhone() override;
    void ShockPhoneTime(std::int64_t millseconds) override;
    void ApplicationExit() override;
    void SetKeyEnable() override;
    void ShowToast(const std::string& str) override;
    // POSTs requestParams to url off the main thread; the callbacks run on the main thread.
    // Content type "application/octet-stream" for a "postLittleGameData" url, else a form.
    // 200 with a body: onSuccess(body); 200 empty or another status: onError(body);
    // no response: onError(error text).
    Routine Request(const std::string& url, const std::string& requestParams, TextCallback onSuccess,
                    TextCallback onError) override;
};

}  // namespace Zeph
