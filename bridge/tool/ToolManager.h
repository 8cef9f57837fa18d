/*
 * Declares the tool singleton, which mixes two kinds of members. Instance methods depend on the
 * platform object made by init(), and static ones need no instance because they work only on their
 * arguments. Requests come in pairs, one returning a routine to start later and one starting it
 * immediately.
 */
#pragma once
// Small device services, the HTTP POST used by the order query, and wrappers of the support library
// ZephDll::Utils (object "ToolManager", log tag "HttpRequest").
#include <string>

#include "bridge/extend/ManagerSingleton.h"
#include "bridge/tool/ToolBase.h"
#include "bridge/zephdll/Utils.h"

namespace Zeph {

// The platform pointer comes from the ManagerSingleton base, typed by ToolBase, so the methods
// here stay independent of Android.
class ToolManager final : public Extend::ManagerSingleton<ToolManager, ToolBase> {
public:
    static constexpr const char* ClassName = "ToolManager";
    using TextCallback = ToolBase::TextCallback;

    void init() override;  // creates ToolAndroid once

    // Device
    void ShockPhone();
    void ShockPhoneTime(std::int64_t millseconds);
    void ApplicationExit();
    void SetKeyEnable();
    void ShowToast(const std::string& str);
    std::string HexUnicodeToStr(const std::string& strDecode);

    // Requests
    ToolBase::Routine Request(const std::string& url, const std::string& requestParams, TextCallback onSuccess,
                              TextCallback onError);  // not started
    // Like Request, only returns the routine. Test it before calling, because it can be empty.
    ToolBase::Routine StreamRequest(const std::string& url, const std::string& requestParams, const std::string& tag,
                                    TextCallback onSuccess, TextCallback onError);
    void HttpRequest(const std::string& url, const std::string& requestParams, TextCallback onSuccess,
                     TextCallback onError);  // started now
    void HttpStreamRequest(const std::string& url, const std::string& value, const std::string& tag,
                           TextCallback onSuccess, TextCallback onError);

    // Text and support library
    static std::string DictionaryToJson(const ZephDll::Dictionary& fields);  // flat object of strings, in order
    static bool IsJson(const std::string& text);                             // a JSON object
    static std::string Md5(const std::string& str);
    // Leaves out fields with an empty value and any field named "sign", so a received set can be
    // signed again without removing its signature first.
    static std::string GenSign(const std::string& appKey, const ZephDll::Dictionary& fields);
    static std::string Base64Encode(const std::string& plainText);
    static std::string DicToString(const ZephDll::Dictionary& dic);
    static ZephDll::Dictionary StringToDic(const std::string& str);
    // Zero or a negative length gives an empty string.
    static std::string GetRandomString(int length);
    // The key must be 16, 24 or 32 bytes and the iv exactly 16, counted in bytes and not
    // characters.
    static ZephDll::Bytes AesEncrypt(const std::string& data, const std::string& key, const std::string& iv);
    static ZephDll::Bytes AesDecrypt(const ZephDll::Bytes& data, const std::string& key, const std::string& iv);
    static ZephDll::Bytes StreamRequestByte(const std::string& value, const std::string& tag);
    // Pass the tag used when the frame was built; a different one gives an empty string.
    static std::string StreamResponseString(const std::string& tag, const ZephDll::Bytes& data);

    bool ReceiveMessage(std::string_view method, const std::string& text) override { return false; }
};

}  // namespace Zeph
