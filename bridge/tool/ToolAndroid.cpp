/*
 * Carries out the tool operations on Android. Device actions become named calls through
 * AndroidBridge, while Request packs a POST into a function object that the caller starts later.
 * Once started, the reply is sorted into success or error and ends in at most one of the two
 * callbacks.
 */
#include "bridge/tool/ToolAndroid.h"

#include "bridge/AndroidBridge.h"
#include "bridge/core/CoreManager.h"
#include "engine/platform/http/Http.h"

namespace Zeph {

namespace {
constexpr const char* Tag = "HttpRequest";
void Call(const std::string& fn, const JavaArgs& args = {}) { AndroidBridge::Instance().CallFun(fn, args); }
}  // namespace

void ToolAndroid::ShockPhone() { Call("shockPhone"); }
void ToolAndroid::ShockPhoneTime(std::int64_t millseconds) { Call("shockPhoneTime", {millseconds}); }
void ToolAndroid::ApplicationExit() { Call("applicationExit"); }
void ToolAndroid::SetKeyEnable() { Call("setKeyEnable"); }
void ToolAndroid::ShowToast(const std::string& str) { Call("showToast", {str}); }

ToolBase::Routine ToolAndroid::Request(const std::string& url, const std::string& requestParams, TextCallback onSuccess,
                                       TextCallback onError) {
    // Copies url and requestParams because the caller's strings may be gone when the routine
    // finally runs. Nothing is sent until then, and running the routine twice sends two requests.
    return [url, requestParams, onSuccess = std::move(onSuccess), onError = std::move(onError)] {
        CoreManager::LogLine(Tag, "HttpRequest url = " + url + "     requestParams = " + requestParams);
        // Looks for the name anywhere in the url, query part included.
        const bool raw = url.find("postLittleGameData") != std::string::npos;
        auto request = engine::HttpRequest::PostRaw(
            url, requestParams, raw ? "application/octet-stream" : "application/x-www-form-urlencoded");
        // The completion handler holds its own copies of the callbacks, so the routine may be
        // destroyed while the request is still under way.
        engine::Http::SendAsync(std::move(request), [onSuccess, onError](engine::HttpResponse response) {
            if (response.IsNetworkError()) {
                CoreManager::LogLine(Tag,
                                     "HttpRequest NetworkError response: " + response.Error + ", isHttpError: False");
                if (onError) onError(response.Error);
                return;
            }
            CoreManager::LogLine(
                Tag, "HttpRequest responseCode:" + std::to_string(response.Status) + "   response: " + response.Body);
            // Other success codes count as errors here: a 201 with body "ok" leads to
            // onError("ok").
            if (response.Status == 200 && !response.Body.empty()) {
                if (onSuccess) onSuccess(response.Body);
            } else if (onError) {
                onError(response.Body);
            }
        });
    };
}

}  // namespace Zeph
