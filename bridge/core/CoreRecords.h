/*
 * Defines the numbers and records through which the core manager exchanges data with the platform
 * side. One Fields template per record serves both reading and writing, so a name given there is
 * the JSON name in both directions. Item types such as PermissionItem are read as part of the
 * record that contains them. Enum values are cast from or compared with received numbers, so
 * renumbering them changes the meaning of answers.
 */
#pragma once
// Records and codes of the core manager. Records read from JSON by field name over their Fields walk,
// leniently (bridge/extend/JsonRecord.h): a missing field or one of the wrong type keeps its default;
// FromJson gives the default record for blank or malformed text, ToString keeps the order of Fields.
#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "bridge/extend/JsonRecord.h"

namespace Zeph {

// CoreManager::CDKeyCallBack casts a received code to this type after translating the short codes
// "-1" to "4". UnOperate, Invalid, Used and Busy are not in that translation and arrive only as
// their own number. ParamError also stands for a code that is not a number.
enum class CDKeyState {
    Success = 200,
    ParamError = 401,
    UnOperate = 402,
    Invalid = 403,
    NetError = 404,
    Used = 405,
    UnUse = 406,
    Repeat = 407,
    UnExist = 408,
    Busy = 505
};
// Matches the numbers the interface returns; values outside 0 to 3 are turned into UnLoad before
// the cast.
enum class SurveyResState { UnLoad = 0, Loading = 1, Loaded = 2, LoadFail = 3 };
enum class AccountType {
    Travel = 0,
    WeChat = 1,
    DouYin = 1,
    QQ = 2,
    Email = 3,
    Phone = 4,
    Mini = 5,
    Downjoy = 6,
    Vivo = 7,
    AliPay = 8,
    Common = 9,
    Huawei = 10,
    Xiaomi = 11,
    Oppo = 12,
    CopyRight = 13
};
// The number in front of '#' in a points answer. Notice, Points and Report have their own handling
// in GetIntegralDataCallBack; the values from ProductData on are resolved through the orderAnswers
// queues.
enum class CallBackType {
    Notice = 0,
    Points = 1,
    Report = 2,
    ProductData = 3,
    OrderData = 4,
    LostOrderData = 5,
    UpdateOrderState = 6
};

// An update offer kept as received text. The members are read strictly as strings: "flag":"1"
// forces an update, while a numeric 1 is of the wrong type, leaves flag empty and so means None.
struct UpdateInfo {
    enum class UpdateFlags { None = 0, Force = 1, Optional = 2 };
    std::string server, progressType, flag, downurl, domain, resultCode, notifyIcon, version, tips;

    UpdateFlags UpdateFlag() const;  // "2" Optional, "1" Force, anything else None
    bool CanUpdate() const;          // a flag, and both version and downurl not blank
    std::string GetDownurl() const;  // "" without a flag
    std::string GetVersion() const;  // "" without a flag

    static UpdateInfo FromJson(std::string_view text);
    std::string ToString() const;
    template <class W>
    void Fields(W& walk) {
        walk.Optional("server", server);
        walk.Optional("progressType", progressType);
        walk.Optional("flag", flag);
        walk.Optional("downurl", downurl);
        walk.Optional("domain", domain);
        walk.Optional("resultCode", resultCode);
        walk.Optional("notifyIcon", notifyIcon);
        walk.Optional("version", version);
        walk.Optional("tips", tips);
    }
};

// The usable part of the screen. An unreadable answer leaves all four edges at 0, an area without
// size, so CoreManager::SafeAreaCheck then rejects ordinary rectangles.
struct SafeArea {
    std::int32_t left = 0, top = 0, right = 0, bottom = 0;  // screen pixels from the top-left corner
    static SafeArea FromJson(std::string_view text);
    std::string ToString() const;
    template <class W>
    void Fields(W& walk) {
        walk.Optional("left", left);
        walk.Optional("top", top);
        walk.Optional("right", right);
        walk.Optional("bottom", bottom);
    }
};

struct PermissionItem {
    std::string permission;
    // Starts at -1 so that a missing result is not mistaken for a received 0.
    std::int32_t grantResult = -1;
    template <class W>
    void Fields(W& walk) {
        walk.Optional("permission", permission);
        walk.Optional("grantResult", grantResult);
    }
};

// The answer to a permission request, with one item per permission in list. As with grantResult,
// an absent status stays at -1, while an absent requestCode reads as 0.
struct Permission {
    std::int32_t requestCode = 0;
    std::int32_t status = -1;
    std::vector<PermissionItem> list;
    static Permission FromJson(std::string_view text);
    std::string ToString() const;
    template <class W>
    void Fields(W& walk) {
        walk.Optional("requestCode", requestCode);
        walk.Optional("status", status);
        walk.Optional("list", list);
    }
};

// One order of the points list. CoreManager::ReportIntegralAll sends back orderId alone; the other
// members serve the callbacks that receive the list.
struct OrdertListItem {
    std::string kbOrderId, orderId, productId;
    std::int32_t quantity = 0;
    template <class W>
    void Fields(W& walk) {
        walk.Optional("kbOrderId", kbOrderId);
        walk.Optional("orderId", orderId);
        walk.Optional("productId", productId);
        walk.Optional("quantity", quantity);
    }
};

struct Order {
    std::vector<OrdertListItem> ordertList;
    static Order FromJson(std::string_view text);
    std::string ToString() const;
    template <class W>
    void Fields(W& walk) {
        // The spelling "ordertList" is the JSON name itself; changing it here would leave the list
        // empty on reading.
        walk.Optional("ordertList", ordertList);
    }
};

// Takes both members as strings only. CoreManager::GetIntegralDataCallBack does not use this
// record, as it also accepts a numeric ret.
struct ReportInfo {
    std::string msg, ret;
    static ReportInfo FromJson(std::string_view text);
    template <class W>
    void Fields(W& walk) {
        walk.Optional("msg", msg);
        walk.Optional("ret", ret);
    }
};

struct Location {
    std::string city, country_code, country_name, latitude, longitude, province;  // numbers kept as text
    template <class W>
    void Fields(W& walk) {
        // LooseText lets a member arrive as text or as a number, so a latitude of 39.9 and one of
        // "39.9" both end up as the text 39.9. A plain string member would keep its default for
        // the number.
        walk.Optional("city", LooseText{city});
        walk.Optional("country_code", LooseText{country_code});
        walk.Optional("country_name", LooseText{country_name});
        walk.Optional("latitude", LooseText{latitude});
        walk.Optional("longitude", LooseText{longitude});
        walk.Optional("province", LooseText{province});
    }
};

// Nests a Location, which is walked by its own Fields. If location is missing or not an object,
// its texts stay empty while ip is still read.
struct LocationInfo {
    std::string ip;
    Location location;
    static LocationInfo FromJson(std::string_view text);
    std::string ToString() const;
    template <class W>
    void Fields(W& walk) {
        walk.Optional("ip", LooseText{ip});
        walk.Optional("location", location);
    }
};

// Share data held entirely as text, so ids sent as numbers are accepted too.
struct GameSystemShareInfo {
    std::string sharePos, shareLoginId, imageUrl, title, imageUrlId, shareGiftInfo;
    static GameSystemShareInfo FromJson(std::string_view text);
    std::string ToString() const;
    template <class W>
    void Fields(W& walk) {
        walk.Optional("sharePos", LooseText{sharePos});
        walk.Optional("shareLoginId", LooseText{shareLoginId});
        walk.Optional("imageUrl", LooseText{imageUrl});
        walk.Optional("title", LooseText{title});
        walk.Optional("imageUrlId", LooseText{imageUrlId});
        walk.Optional("shareGiftInfo", LooseText{shareGiftInfo});
    }
};

// The defaults are meaningful values, so partial JSON is enough: {"company":"X"} changes the
// company and keeps the title, the colour and the visible header.
struct PrivacyConfig {
    std::string company;
    std::string title = "隐私政策";
    std::string headerBgColor = "#1E90FF";
    bool isShowHeader = true;
    static PrivacyConfig FromJson(std::string_view text);
    std::string ToString() const;
    template <class W>
    void Fields(W& walk) {
        walk.Optional("company", company);
        walk.Optional("title", title);
        walk.Optional("headerBgColor", headerBgColor);
        walk.Optional("isShowHeader", isShowHeader);
    }
};

// The remote game parameters as one record (not the shell's TulvoSDK::GameConfig).
struct GameConfig {
    // Also embedded in PushConfig, which reads it from the "gameConfig" member and writes it back
    // through ToString, so both conversions must stay compatible.
    std::string mirel_ad_flag, config, cash, late_config, level_config;
    static GameConfig FromJson(std::string_view text);
    std::string ToString() const;
    template <class W>
    void Fields(W& walk) {
        walk.Optional("mirel_ad_flag", LooseText{mirel_ad_flag});
        walk.Optional("config", LooseText{config});
        walk.Optional("cash", LooseText{cash});
        walk.Optional("late_config", LooseText{late_config});
        walk.Optional("level_config", LooseText{level_config});
    }
};

}  // namespace Zeph
