#pragma once
// The tool service's platform interface; the base does nothing and returns empty results.
#include <cstdint>
#include <functional>
#include <string>

namespace Zeph {

class ToolBase {
public:
    using TextCallback = std::function<void(const std::string&)>;
    using Routine = std::function<void()>;  // a request not yet started; empty when there is none

    virtual ~ToolBase() = default;
    virtual void init() {}
    virtual void ShockPhone() {}
    virtual void ShockPhoneTime(std::int64_t millseconds) {}
    virtual void ApplicationExit() {}
    virtual void SetKeyEnable() {}
    virtual void ShowToast(const std::string& str) {}
    virtual Routine Request(const std::string& url, const std::string& requestParams, TextCallback onSuccess,
                            TextCallback onError) {
        return {};
    }
    virtual std::string HexUnicodeToStr(const std::string& strDecode) { return {}; }
    virtual Routine StreamRequest(const std::string& url, const std::string& value, const std::string& tag,
                                  TextCallback onSuccess, TextCallback onError) {
        return {};
    }
};

}  // namespace Zeph
