/*
 * Fronts the platform tool object and the ZephDll::Utils helpers. Device calls and requests go
 * through mInterface, which init() must have created, while the static text and crypto helpers
 * work without it. Request and StreamRequest only hand back a routine; their Http counterparts
 * obtain one the same way and run it at once.
 */
#include "bridge/tool/ToolManager.h"

#include <nlohmann/json.hpp>

#include "bridge/tool/ToolAndroid.h"
#include "engine/platform/storage/Json.h"

namespace Zeph {

using ZephDll::Utils;

void ToolManager::init() {
    // Keeps the first object for good, so later calls change nothing.
    if (!mInterface) {
        mInterface = std::make_unique<ToolAndroid>();
        mInterface->init();
    }
}

void ToolManager::ShockPhone() { mInterface->ShockPhone(); }
void ToolManager::ShockPhoneTime(std::int64_t millseconds) { mInterface->ShockPhoneTime(millseconds); }
void ToolManager::ApplicationExit() { mInterface->ApplicationExit(); }
void ToolManager::SetKeyEnable() { mInterface->SetKeyEnable(); }
void ToolManager::ShowToast(const std::string& str) { mInterface->ShowToast(str); }
std::string ToolManager::HexUnicodeToStr(const std::string& strDecode) {
    return mInterface->HexUnicodeToStr(strDecode);
}

ToolBase::Routine ToolManager::Request(const std::string& url, const std::string& requestParams, TextCallback onSuccess,
                                       TextCallback onError) {
    // The callbacks were taken by value, so moving them on avoids another copy of each
    // std::function.
    return mInterface->Request(url, requestParams, std::move(onSuccess), std::move(onError));
}

ToolBase::Routine ToolManager::StreamRequest(const std::string& url, const std::string& requestParams,
                                             const std::string& tag, TextCallback onSuccess, TextCallback onError) {
    return mInterface->StreamRequest(url, requestParams, tag, std::move(onSuccess), std::move(onError));
}

void ToolManager::HttpRequest(const std::string& url, const std::string& requestParams, TextCallback onSuccess,
                              TextCallback onError) {
    // A Routine can be empty, as the ToolBase default is, and calling an empty std::function
    // throws. The test skips the call in that case, and then neither callback runs.
    if (auto routine = Request(url, requestParams, std::move(onSuccess), std::move(onError))) routine();
}

void ToolManager::HttpStreamRequest(const std::string& url, const std::string& value, const std::string& tag,
                                    TextCallback onSuccess, TextCallback onError) {
    // The same guard applies here: without a routine nothing starts and no callback reports it.
    if (auto routine = StreamRequest(url, value, tag, std::move(onSuccess), std::move(onError))) routine();
}

std::string ToolManager::DictionaryToJson(const ZephDll::Dictionary& fields) {
    // An explicit object makes an empty dictionary come out as {} and not null.
    nlohmann::ordered_json j = nlohmann::ordered_json::object();
    // For a repeated name the later value wins but stays in the first position.
    for (const auto& [k, v] : fields) j[k] = v;
    return engine::Json::Dump(j);
}

bool ToolManager::IsJson(const std::string& text) {
    // Parses the whole text without exceptions, so trailing characters after the object make it
    // fail too. {"a":1} passes, whereas [1], 5 and the empty string do not. The cost is that of a
    // full parse, worth remembering for large bodies.
    auto j = nlohmann::json::parse(text, nullptr, false);
    return !j.is_discarded() && j.is_object();
}

std::string ToolManager::Md5(const std::string& str) { return Utils::Md5(str); }
std::string ToolManager::GenSign(const std::string& appKey, const ZephDll::Dictionary& fields) {
    return Utils::GenSign(appKey, fields);
}
std::string ToolManager::Base64Encode(const std::string& plainText) { return Utils::Base64Encode(plainText); }
std::string ToolManager::DicToString(const ZephDll::Dictionary& dic) { return Utils::DicToString(dic); }
ZephDll::Dictionary ToolManager::StringToDic(const std::string& str) { return Utils::StringToDic(str); }
std::string ToolManager::GetRandomString(int length) { return Utils::GetRandomString(length); }
// An empty result means failure, since even empty data encrypts to one padded block. The reason is
// kept by Utils for the calling thread.
ZephDll::Bytes ToolManager::AesEncrypt(const std::string& data, const std::string& key, const std::string& iv) {
    return Utils::AesEncrypt(data, key, iv);
}
ZephDll::Bytes ToolManager::AesDecrypt(const ZephDll::Bytes& data, const std::string& key, const std::string& iv) {
    return Utils::AesDecrypt(data, key, iv);
}
// Both parameters are strings, so swapping value and tag would compile unnoticed. The reading
// counterpart takes the tag first.
ZephDll::Bytes ToolManager::StreamRequestByte(const std::string& value, const std::string& tag) {
    return Utils::StreamRequestByte(value, tag);
}
std::string ToolManager::StreamResponseString(const std::string& tag, const ZephDll::Bytes& data) {
    return Utils::StreamResponeString(tag, data);
}

}  // namespace Zeph
