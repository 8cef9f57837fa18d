/*
 * Plays the Java side in memory, from settings in a JSON file laid over built-in values. A call is
 * recorded, then answered by the handler set for its function name or, without one, by the BuiltIn
 * chain. Some functions also queue answers, which OnFrame sends through BridgeMessages once the
 * side's own clock reaches their due time. Scripted answers, failed ads and changed settings shape
 * the built-in behaviour, while a handler replaces it for its function.
 */
#include "bridge/android/SimulatedJavaSide.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "bridge/BridgeMessages.h"
#include "bridge/BridgeText.h"
#include "engine/core/common/Log.h"
#include "engine/platform/Screen.h"
#include "engine/platform/storage/Json.h"
#include "engine/platform/storage/Paths.h"

namespace Zeph {

namespace {

std::string& ExplicitAssetsFolder() {
    static std::string folder;
    return folder;
}

// Text getters answered straight from a settings value.
const std::map<std::string, std::string>& TextSettings() {
    // Maps a function name to the settings key that answers it. BuiltIn looks here before its
    // later branches, and CheckSettings takes the values as the list of keys that must hold text.
    static const std::map<std::string, std::string> table = {
        {"getChannel", "channel"},
        {"getPrjid", "prjid"},
        {"getAppid", "appid"},
        {"getLsn", "lsn"},
        {"getCLsn", "clsn"},
        {"getUuid", "uuid"},
        {"getImsi", "imsi"},
        {"getImei", "imei"},
        {"getOaid", "oaid"},
        {"getAndroidId", "androidId"},
        {"getAppKey", "appKey"},
        {"getAppName", "appName"},
        {"getPkgName", "pkgName"},
        {"getVerName", "verName"},
        {"getBuyChannel", "buyChannel"},
        {"getBuyUserId", "buyUserId"},
        {"getUlmid", "ulmid"},
        {"getOpenGLVersion", "openGLVersion"},
        {"getUpdateInfo", "updateInfo"},
        {"getScreenSafeRect", "screenSafeRect"},
        {"getLaunchOption", "launchOption"},
        {"getCity", "city"},
        {"getIp", "ip"},
        {"gameHolidays", "gameHolidays"},
        {"getDefaultFeeInfo", "defaultFeeInfo"},
    };
    return table;
}

// Settings read as numbers: the whole text must be a finite number within the range (a whole one
// where asked); anything else is a logged fault and the built-in value applies.
struct NumberRule {
    const char* key;
    // Both ends are allowed values.
    double min, max;
    bool whole;
    // Must itself pass the rule: NumberSetting dereferences its parsed value without a check.
    const char* builtIn;
};
constexpr NumberRule NumberRules[] = {
    {"adsReadyAfter", 0, 3600, false, "0.5"},
    {"answerDelay", 0, 60, false, "0.5"},
    {"netState", -1, 16, true, "1"},
    {"defaultPayType", -1, 1000, true, "0"},
};
// Read by comparing the stored text with "true", so any other text acts as false.
constexpr const char* BoolSettings[] = {"auditSwitch", "isSupportExit", "isMoreGameBtn"};
constexpr const char* MapSettings[] = {"config", "customSwitches", "hosts", "mirel"};

const NumberRule* RuleOf(std::string_view key) {
    for (const auto& r : NumberRules)
        if (key == r.key) return &r;
    return nullptr;
}

// from_chars may stop early, so the end test rejects trailing text such as "0.5s", and isfinite
// rejects "inf" and "nan", which from_chars does parse. A whole-number rule goes by value, not
// spelling: "2.0" passes for netState and "1.5" does not.
std::optional<double> ReadNumber(const NumberRule& rule, const std::string& text) {
    double value = 0;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (text.empty() || ec != std::errc() || end != text.data() + text.size() || !std::isfinite(value)) return {};
    if (value < rule.min || value > rule.max || (rule.whole && value != std::floor(value))) return {};
    return value;
}

std::string RangeText(const NumberRule& r) {
    auto shown = [](double v) {
        std::string t = std::to_string(v);
        // to_string prints six decimals, so 3600 starts as "3600.000000". Trimming stops at the
        // point, which keeps the number's own zeros, and the next line drops the point to leave
        // "3600".
        t.erase(t.find_last_not_of('0') + 1);
        if (t.back() == '.') t.pop_back();
        return t;
    };
    return std::string(r.whole ? "a whole number" : "a number") + " in " + shown(r.min) + ".." + shown(r.max);
}

std::string Shown(const nlohmann::json& v) {
    std::string t = engine::Json::Dump(v);
    // Keeps an error line short when a large object stands where a simple value belongs.
    return t.size() > 40 ? t.substr(0, 40) + "..." : t;
}

// Functions that only record the call.
const std::set<std::string>& RecordOnly() {
    // BuiltIn gives these names an empty result, which the JavaSide converters turn into false, 0,
    // empty text or an empty list. It returns before any branch calls Answer, so answers scripted
    // for such a name are not queued. A name missing both here and in the branches is logged as
    // unknown.
    static const std::set<std::string> names = {
        // core
        "useCDKey",
        "getDhmInfo",
        "openActivityPage",
        "openActivityNotice",
        "openRank",
        "openUserAgreement",
        "openUserAgreementNoCompany",
        "openPrivacyPolicy",
        "openUserAgreementByWeb",
        "openFeedback",
        "openUrl",
        "openInnerUrl",
        "openDialogWeb",
        "openActivityWeb",
        "openMarketPlus",
        "openClientCenter",
        "openNotificationSettings",
        "openAuth",
        "OpenWebGLGame",
        "showYXDebugDialog",
        "screenDebugDialog",
        "sumbitRankData",
        "setGameName",
        "setAccountId",
        "closeAccount",
        "setSceneName",
        "setLogFlag",
        "setDebug",
        "getIntegralData",
        "reportIntegral",
        "openIntegralActivity",
        "getProdouctData",
        "getOrderData",
        "getLostOrderData",
        "updateOrderState",
        "getProdouctDataV3",
        "getOrderDataV3",
        "getLostOrderDataV3",
        "updateOrderStateV3",
        "openNewIntegralActivity",
        "openNewIntegralActivityV3",
        "wordFilterUpdate",
        "setNodeInfo",
        "openDB",
        "reportAbTestAction",
        "setAuthForceClose",
        "openQuestionH5",
        "getQuestionWinConfig",
        "getVerForNet",
        "openSurveyH5",
        "getSurveyWinConfig",
        "getSurveyVerForNet",
        "openQuestionnaire",
        "reportUserData",
        "getReportUserData",
        "gameSystemLogin",
        "gameSystemQuery",
        "gameSystemReport",
        "gameSystemBind",
        "setGameSystemUrl",
        "gameSystemServerTime",
        "gameSystemFlushAesKey",
        "getMailConfig",
        "getBlackConfig",
        "getLoginNoticeConfig",
        "getGameNoticeConfig",
        "getAccountLevel",
        "getAccountInfo",
        "certification",
        "pushSubscribe",
        "pushCancel",
        "notifyNotification",
        "cancleNotification",
        "d",
        // ads
        "openYsAd",
        "closeAd",
        "closeMSGAD",
        "setHideAdFlag",
        "openAutoPos",
        "closeAutoPos",
        // statistics
        "TJCustomEvent",
        "TJEventValue",
        "startLevel",
        "finishLevel",
        "failLevel",
        "TJPay",
        "TJPayAndBuy",
        "onPageStart",
        "onPageEnd",
        "TJChargeResult",
        "TJPayCharge",
        "setTjParameter",
        "setTrackArtifact",
        "setCommonParameter",
        "setALiYunUpData",
        // payment
        "openExitGame",
        "openMoreGame",
        "openAppraise",
        "getUnshippedOrderListInThread",
        "openMarket",
        "checkOrderId",
        "setConsumeOrderSwitch",
        "ClearPayList",
        "ClearTradeIdList",
        "showPayFailDialog",
        "setPayWxFirst",
        "setPayZfbFirst",
        // tools
        "shockPhone",
        "shockPhoneTime",
        "applicationExit",
        "setKeyEnable",
        "showToast",
        // social
        "openWxCustomer",
    };
    return names;
}

// Null, double and map arguments give empty text.
std::string ArgToText(const JavaArg& arg) {
    if (auto* s = std::get_if<std::string>(&arg)) return *s;
    if (auto* i = std::get_if<std::int32_t>(&arg)) return std::to_string(*i);
    if (auto* l = std::get_if<std::int64_t>(&arg)) return std::to_string(*l);
    if (auto* b = std::get_if<bool>(&arg)) return *b ? "true" : "false";
    return "";
}

std::string MapValue(const JavaMap& map, const std::string& key) {
    for (const auto& [k, v] : map)
        if (k == key) return v;
    return "";
}

}  // namespace

// An index past the end also gives empty text, so BuiltIn can read arguments without checking
// their number first.
std::string JavaCall::ArgText(size_t index) const { return index < args.size() ? ArgToText(args[index]) : ""; }

SimulatedJavaSide::SimulatedJavaSide() {
    // CallStatic throws for a class that is not in this set; further classes are added with
    // SetClassPresent.
    classes.insert(FirstClass);
    LoadSettings();
}

// Set the folder before constructing a side if its settings should come from there, as the
// constructor loads them. getAssetsFileData asks for the folder on each call, so it follows a
// later change.
void SimulatedJavaSide::SetAssetsFolder(std::string folder) { ExplicitAssetsFolder() = std::move(folder); }

std::string SimulatedJavaSide::AssetsFolder() {
    if (!ExplicitAssetsFolder().empty()) return ExplicitAssetsFolder();
    // An environment variable that is set but empty counts as unset, and the engine's assets path
    // is used.
    if (const char* env = std::getenv("GAME_ASSETS_DIR"); env && *env) return env;
    return engine::Paths::AssetsPath();
}

void SimulatedJavaSide::LoadSettings() {
    // Assigned before the file is opened, so both early returns below leave these values in place.
    // Number keys not listed here, such as answerDelay, get their built-in text from the rule when
    // NumberSetting finds no entry.
    settings = {{"channel", "halvora"},  {"netState", "1"},          {"auditSwitch", "false"},
                {"defaultPayType", "0"}, {"isSupportExit", "false"}, {"isMoreGameBtn", "false"}};
    const std::string folder = AssetsFolder();
    const std::filesystem::path path = std::filesystem::path(folder.empty() ? "." : folder) / SettingsFile;
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        engine::Log::Warning(std::string("SimulatedJavaSide: no ") + SettingsFile + " in \"" + folder +
                             "\"; built-in values, no app key");
        return;
    }
    std::stringstream text;
    text << in.rdbuf();
    // With exceptions turned off, a syntax error gives a discarded value, which the next test
    // catches together with valid JSON that is not an object.
    auto j = nlohmann::json::parse(text.str(), nullptr, false);
    if (j.is_discarded() || !j.is_object()) {
        engine::Log::Error(std::string("SimulatedJavaSide: ") + SettingsFile +
                           " is not a JSON object; built-in values");
        return;
    }
    // Adds the entries of one nested object to a map. Values that are not text are kept as their
    // JSON text, so 5 becomes "5"; a missing key or another type leaves the map as it was.
    auto readMap = [&](const char* name, std::map<std::string, std::string>& out) {
        auto it = j.find(name);
        if (it == j.end() || !it->is_object()) return;
        for (auto& [k, v] : it->items()) out[k] = v.is_string() ? v.get<std::string>() : engine::Json::Dump(v);
    };
    // Top-level objects, lists and nulls are skipped here, so a null netState keeps the "1"
    // assigned above.
    for (auto& [k, v] : j.items()) {
        if (v.is_string())
            settings[k] = v.get<std::string>();
        else if (v.is_number() || v.is_boolean())
            settings[k] = engine::Json::Dump(v);
    }
    // Has to precede the CheckSettings errors logged below, because they quote values from the
    // file.
    BridgeText::AddSecret(Setting("appKey"));  // masked in every log line from now on
    readMap("config", configValues);
    readMap("customSwitches", customSwitches);
    readMap("hosts", hosts);
    std::map<std::string, std::string> mirel;
    readMap("mirel", mirel);
    // Flattened into the plain settings: an entry "a" is stored as "mirel.a", the key
    // getConfigMirelValue builds from its argument, so SetSetting can change it as well.
    for (auto& [k, v] : mirel) settings["mirel." + k] = v;
    if (auto it = j.find("lostTrades"); it != j.end() && it->is_array())
        for (auto& e : *it)
            if (e.is_string()) lostTrades.push_back(e.get<std::string>());
    for (const auto& error : CheckSettings(text.str())) engine::Log::Error(std::string(SettingsFile) + ": " + error);
    // CheckSettings only reports, so faulty numbers are replaced here. An answerDelay of 90
    // exceeds its maximum of 60, is logged above and becomes "0.5".
    for (const auto& rule : NumberRules)
        if (settings.count(rule.key) && !ReadNumber(rule, settings[rule.key])) settings[rule.key] = rule.builtIn;
    adsReadyAfter = static_cast<float>(NumberSetting("adsReadyAfter"));
    answerDelay = static_cast<float>(NumberSetting("answerDelay"));
}

// Checks the text again on each read, because SetSetting stores text unchecked: after netState is
// set to "abc" this gives the built-in 1. A key without a rule gives 0.
double SimulatedJavaSide::NumberSetting(const std::string& key) const {
    const NumberRule* rule = RuleOf(key);
    if (!rule) return 0;
    auto value = ReadNumber(*rule, Setting(key));
    return value ? *value : *ReadNumber(*rule, rule->builtIn);
}

// Parses the raw text again because the settings map holds plain text and no longer shows the JSON
// types. It changes nothing, and a key it does not know passes without an error.
std::vector<std::string> SimulatedJavaSide::CheckSettings(const std::string& text) {
    auto j = nlohmann::json::parse(text, nullptr, false);
    if (j.is_discarded() || !j.is_object()) return {"not a JSON object"};
    std::vector<std::string> errors;
    auto expect = [&](const std::string& key, const nlohmann::json& v, const std::string& what) {
        errors.push_back("\"" + key + "\" is " + Shown(v) + ", not " + what + "; the built-in value applies");
    };
    std::set<std::string> textKeys;
    for (const auto& [fn, key] : TextSettings()) textKeys.insert(key);
    for (const auto& [key, v] : j.items()) {
        if (const NumberRule* rule = RuleOf(key)) {
            // A number may be written as 2 or "2". Any other JSON type becomes empty text, which
            // ReadNumber rejects, so true is reported for a number key.
            std::string t = v.is_string() ? v.get<std::string>() : v.is_number() ? engine::Json::Dump(v) : "";
            if (!ReadNumber(*rule, t)) expect(key, v, RangeText(*rule));
        } else if (std::find(std::begin(BoolSettings), std::end(BoolSettings), key) != std::end(BoolSettings)) {
            if (!v.is_boolean() && v != "true" && v != "false") expect(key, v, "true or false");
        } else if (std::find(std::begin(MapSettings), std::end(MapSettings), key) != std::end(MapSettings)) {
            if (!v.is_object())
                expect(key, v, "an object");
            else
                for (const auto& [k, e] : v.items())
                    if (!e.is_string() && !e.is_number() && !e.is_boolean()) expect(key + "." + k, e, "a text");
        } else if (key == "lostTrades") {
            if (!v.is_array())
                expect(key, v, "a list of texts");
            else
                for (const auto& e : v)
                    if (!e.is_string()) expect(key, e, "a list of texts");
        } else if (textKeys.count(key) && !v.is_string()) {
            expect(key, v, "a text");
        }
    }
    return errors;
}

// A missing key and one set to empty text look the same to callers, which test for empty() to
// choose their fallback.
std::string SimulatedJavaSide::Setting(const std::string& key) const {
    auto it = settings.find(key);
    return it == settings.end() ? "" : it->second;
}

// ---- Shape and scripting

void SimulatedJavaSide::SetClassPresent(const std::string& className, bool present) {
    if (present)
        classes.insert(className);
    else
        classes.erase(className);
}
void SimulatedJavaSide::SetActivityPresent(bool present) { activity = present; }
// Handlers are found by function name alone, so one handler serves static and activity calls of
// that name. The call is still recorded before the handler runs.
void SimulatedJavaSide::SetHandler(const std::string& function, Handler handler) {
    handlers[function] = std::move(handler);
}
void SimulatedJavaSide::SetResult(const std::string& function, JavaResult result) {
    handlers[function] = [result](const JavaCall&) { return result; };
}
// Replaces the default answers for each later call, not just the next one, since Answer queues
// copies and leaves this list intact. Names, texts and delays are taken as given.
void SimulatedJavaSide::SetAnswers(const std::string& function, std::vector<JavaAnswer> answers) {
    scriptedAnswers[function] = std::move(answers);
}
// The empty list is itself the instruction: Answer finds the entry, queues nothing and does not
// fall back to the defaults.
void SimulatedJavaSide::NeverAnswer(const std::string& function) { scriptedAnswers[function] = {}; }
// Fixes the readiness of this position in either direction, whatever the clock says.
void SimulatedJavaSide::SetAdReady(const std::string& adName, bool ready) { adReady[adName] = ready; }
// Makes later openAd and showMsgAD calls for this position answer with adResult 1, which ADParam
// reads as Failed. Readiness is not affected.
void SimulatedJavaSide::FailAd(const std::string& adName) { failedAds.insert(adName); }
// Measured on the side's clock from its start, not from this call: with the clock at 10, passing 5
// makes ads ready at once, except where SetAdReady decided otherwise.
void SimulatedJavaSide::SetAdsReadyAfter(float seconds) { adsReadyAfter = seconds; }
// Read when an order is placed, so orders already queued keep the earlier word. Replenished orders
// do not use it.
void SimulatedJavaSide::SetPayResult(std::string word) { payResult = std::move(word); }
void SimulatedJavaSide::SetLostTrades(std::vector<std::string> entries) { lostTrades = std::move(entries); }
// Numbers read on each call, netState and defaultPayType, change at once. adsReadyAfter and
// answerDelay were copied into members by LoadSettings, so changing them here does not move the
// timing.
void SimulatedJavaSide::SetSetting(const std::string& key, const std::string& value) {
    settings[key] = value;
    if (key == "appKey") BridgeText::AddSecret(value);
}

std::vector<JavaCall> SimulatedJavaSide::CallsTo(const std::string& function) const {
    std::vector<JavaCall> out;
    for (const auto& c : calls)
        if (c.function == function) out.push_back(c);
    return out;
}

// ---- JavaSide

bool SimulatedJavaSide::FindClass(std::string_view className) { return classes.count(std::string(className)) > 0; }

JavaResult SimulatedJavaSide::CallStatic(const std::string& className, const std::string& function,
                                         const JavaArgs& args, JavaReturn expected) {
    // Thrown before Record, so a call to an absent class leaves no trace in the recorded calls.
    // CallActivity does the same without an activity.
    if (!classes.count(className)) throw JavaException("ClassNotFoundException: " + className);
    Record({true, className, function, args});
    return Dispatch(calls.back(), expected);
}

JavaResult SimulatedJavaSide::CallActivity(const std::string& function, const JavaArgs& args, JavaReturn expected) {
    if (!activity) throw JavaException("NullPointerException: no activity");
    Record({false, "", function, args});
    return Dispatch(calls.back(), expected);
}

// The new call goes in at the back and the oldest leave from the front, so calls.back() in the
// callers is still the call just made. Long runs therefore lose their earliest recordings.
void SimulatedJavaSide::Record(JavaCall call) {
    calls.push_back(std::move(call));
    while (calls.size() > MaxRecordedCalls) calls.pop_front();
}

// Answers due in the same frame go out in the order they were queued, not by due time. With an
// answerDelay of 0.5, an opened ad has answers due at 0.25 and 0.5 seconds; a one-second frame
// sends both, AdStart first.
void SimulatedJavaSide::OnFrame(float unscaledSeconds) {
    clock += unscaledSeconds;
    std::vector<JavaAnswer> due;
    for (auto it = pending.begin(); it != pending.end();) {
        // The small tolerance keeps rounding in the summed frame times from holding an answer back
        // for another frame.
        if (it->due <= clock + 1e-9) {
            due.push_back(std::move(it->answer));
            it = pending.erase(it);
        } else {
            ++it;
        }
    }
    // Sent after the walk over pending has ended: a receiver may call Java again and queue a new
    // answer, which would disturb the iterators. Such an answer waits for a later frame even with
    // no delay.
    for (auto& a : due) BridgeMessages::Send(a.objectName, a.method, a.text);
}

JavaResult SimulatedJavaSide::Dispatch(const JavaCall& call, JavaReturn expected) {
    JavaCall copy = call;  // the recording may grow while a handler runs
    if (auto it = handlers.find(copy.function); it != handlers.end()) {
        // Copied so that a handler may replace or remove its own entry while it runs.
        auto handler = it->second;
        return handler(copy);
    }
    bool known = false;
    JavaResult result = BuiltIn(copy, expected, known);
    // The caller still gets a default of the type it expected, so a missing function shows up as a
    // log line and not as an exception.
    if (!known) engine::Log::Error("SimulatedJavaSide: unknown function \"" + copy.function + "\"");
    return result;
}

// The braces evaluate left to right, so the delay is read before the answer is moved from.
void SimulatedJavaSide::Queue(JavaAnswer answer) { pending.push_back({clock + answer.delay, std::move(answer)}); }

void SimulatedJavaSide::Answer(const std::string& function, std::vector<JavaAnswer> defaults) {
    auto it = scriptedAnswers.find(function);
    for (auto& a : it != scriptedAnswers.end() ? it->second : defaults) Queue(a);
}

// A value from SetAdReady wins; otherwise all positions become ready together once the clock
// reaches adsReadyAfter.
bool SimulatedJavaSide::AdReady(const std::string& name) const {
    if (auto it = adReady.find(name); it != adReady.end()) return it->second;
    return clock >= adsReadyAfter;
}

// Pads the counter to 13 digits: 42 gives "SIM0000000000042". The min keeps the unsigned
// subtraction from wrapping when the counter has more digits than that.
std::string SimulatedJavaSide::NextTradeId() {
    std::string digits = std::to_string(++tradeCounter);
    return "SIM" + std::string(13 - std::min<size_t>(13, digits.size()), '0') + digits;
}

// The first matching branch answers, so order matters where a name could match twice. known stays
// true for each match and turns false only when the chain runs out.
JavaResult SimulatedJavaSide::BuiltIn(const JavaCall& call, JavaReturn expected, bool& known) {
    known = true;
    const std::string& fn = call.function;
    // Has to come before the TextSettings lookup, which also lists this function and would answer
    // with empty text.
    if (fn == "getScreenSafeRect" && Setting("screenSafeRect").empty()) {
        // A phone without a cutout: the whole screen is safe.
        nlohmann::ordered_json j{
            {"left", 0}, {"top", 0}, {"right", engine::Screen::Width()}, {"bottom", engine::Screen::Height()}};
        return engine::Json::Dump(j);
    }
    if (auto it = TextSettings().find(fn); it != TextSettings().end()) return Setting(it->second);
    if (RecordOnly().count(fn)) return {};

    // Core
    if (fn == "getConfigValue") return configValues.count(call.ArgText(0)) ? configValues[call.ArgText(0)] : "";
    if (fn == "getConfigMirelValue") return Setting("mirel." + call.ArgText(0));
    if (fn == "getCustomSwitch") return customSwitches.count(call.ArgText(0)) ? customSwitches[call.ArgText(0)] : "";
    // An unknown host adds nothing, so the result is then the second argument alone.
    if (fn == "getHostUrl") return (hosts.count(call.ArgText(0)) ? hosts[call.ArgText(0)] : "") + call.ArgText(1);
    if (fn == "getAssetsFileData") {
        // Normalizing first brings a climbing path to its front: "a/../../b" becomes "../b" and is
        // refused, while "a/../b" becomes "b" and is accepted. Absolute paths fail the root test,
        // and an empty name is refused too.
        const std::filesystem::path name = std::filesystem::path(call.ArgText(0)).lexically_normal();
        if (name.empty() || name.has_root_path() || *name.begin() == "..") {
            engine::Log::Warning("SimulatedJavaSide: refused packaged asset \"" + call.ArgText(0) +
                                 "\" (outside the assets folder)");
            return std::string();
        }
        const std::filesystem::path path = std::filesystem::path(AssetsFolder()) / name;
        std::ifstream in(path, std::ios::binary);
        if (!in) {
            engine::Log::Warning("SimulatedJavaSide: no packaged asset \"" + call.ArgText(0) + "\"");
            return std::string();
        }
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    }
    if (fn == "initGameConfig") {
        Answer(fn, {{"CoreManager", "GetGameConfigCallBack", "0", answerDelay}});
        return {};
    }
    if (fn == "requestPermissions") {
        nlohmann::ordered_json list = nlohmann::ordered_json::array();
        std::stringstream joined(call.ArgText(0));
        // Splits the joined names at '#', so "A#B" gives two entries, both reported with
        // grantResult 0. Empty text gives an empty list, and the answer is still sent.
        for (std::string p; std::getline(joined, p, '#');) list.push_back({{"permission", p}, {"grantResult", 0}});
        nlohmann::ordered_json answer{{"requestCode", 1}, {"status", 0}, {"list", list}};
        Answer(fn, {{"CoreManager", "RequestPermissionsCallBack", engine::Json::Dump(answer), answerDelay}});
        return {};
    }
    if (fn == "getQuestionResState" || fn == "getSurveyResState") return std::int32_t{2};  // loaded
    if (fn == "wordFilter") return call.ArgText(0);                                        // nothing forbidden here
    if (fn == "grantedPermission") return true;
    // Checks form alone: a non-empty first argument and a second one 18 bytes long.
    if (fn == "identityCardVerification") return !call.ArgText(0).empty() && call.ArgText(1).size() == 18;
    if (fn == "pullLaunchAppList") return Setting("launchAppList").empty() ? "[]" : Setting("launchAppList");
    if (fn == "getLocationInfo") {
        if (!Setting("locationInfo").empty()) return Setting("locationInfo");
        nlohmann::ordered_json j{{"ip", Setting("ip")}, {"location", {{"city", Setting("city")}}}};
        return engine::Json::Dump(j);
    }
    // The rule admits whole numbers from -1 to 16, so the cast loses nothing.
    if (fn == "getNetState") return static_cast<std::int32_t>(NumberSetting("netState"));
    if (fn == "getAuditSwitch") return Setting("auditSwitch") == "true";
    if (fn == "getIsHarmonyOs" || fn == "authState" || fn == "openDeepLink" || fn == "openZfbDp" ||
        fn == "getVideoLimitOpenNum" || fn == "getHideAdFlag" || fn == "getBannerHeight" || fn == "getButtonType" ||
        fn == "getMarketType" || fn == "getGiftCtrlFlagUse")
        return std::int32_t{0};
    if (fn == "checkHasCutout" || fn == "CDKeyIsSupport") return false;
    if (fn == "isExistModule" || fn == "redeemEnable") return true;

    // Ads
    if (fn == "isAdReady") return AdReady(call.ArgText(0));
    if (fn == "isAdBeOpenInLevel" || fn == "isAdTypeExist") return true;
    if (fn == "getAdPositionParam") return std::string();
    if (fn == "getNativeData") return std::string("{}");
    // Readiness is not checked: an ad that is not ready still starts and succeeds unless FailAd
    // named it. The start answer comes at half the delay and carries "true#" and the position
    // name, the result at the full delay.
    if (fn == "openAd") {
        const std::string name = call.ArgText(0);
        nlohmann::ordered_json result{{"palatformName", "simulated"},
                                      {"adName", name},
                                      {"adResult", failedAds.count(name) ? 1 : 0},
                                      {"ecpm", 0},
                                      {"openType", "video"}};
        Answer(fn, {{"ADManager", "AdStart", "true#" + name, answerDelay / 2},
                    {"ADManager", "VideoCallBack", engine::Json::Dump(result), answerDelay}});
        return {};
    }
    if (fn == "showMsgAD") {
        const std::string name = call.ArgText(0);
        nlohmann::ordered_json result{{"adName", name}, {"adResult", failedAds.count(name) ? 1 : 0}};
        Answer(fn, {{"ADManager", "MsgCallBack", engine::Json::Dump(result), answerDelay}});
        return {};
    }

    // Payment
    if (fn == "orderPay" || fn == "orderPayWithType") {
        // The number and types of the arguments tell the call forms apart. payId begins as the
        // first argument, and just the JSON and map forms replace it.
        std::string payId = call.ArgText(0), userData;
        // {"id":"7","userdata":"u"} gives payId "7" and user data "u". Malformed JSON or an id
        // that is not text leaves payId empty, and the order is answered all the same.
        if (call.args.size() == 1 && fn == "orderPay") {  // the JSON form
            auto j = nlohmann::json::parse(call.ArgText(0), nullptr, false);
            payId = j.is_object() && j.contains("id") && j["id"].is_string() ? j["id"].get<std::string>() : "";
            userData = j.is_object() && j.contains("userdata") && j["userdata"].is_string()
                           ? j["userdata"].get<std::string>()
                           : "";
        } else if (call.args.size() == 2 && std::holds_alternative<JavaMap>(call.args[1])) {  // the map form
            const auto& map = std::get<JavaMap>(call.args[1]);
            payId = MapValue(map, "id");
            userData = MapValue(map, "userdata");
        } else if (call.args.size() == 9) {
            // Tested before the general rule below, which would take the ninth argument where the
            // user data is the eighth.
            userData = call.ArgText(7);
        } else if (call.args.size() >= 2 && std::holds_alternative<std::string>(call.args.back())) {
            userData = call.ArgText(call.args.size() - 1);
        }
        const std::string tradeId = NextTradeId();
        // Fields are joined by '#': order "7" with user data "u" and the word "Paysuccess" sends
        // "7#Paysuccess#u#SIM0000000000001" for the first trade id.
        Answer(fn, {{"PayManager", "PayCheckCallBack", payId + "#" + payResult + "#" + userData + "#" + tradeId,
                     answerDelay}});
        return {};
    }
    if (fn == "replenishmentPayOrder") {
        std::vector<JavaAnswer> answers;
        // An entry reads trade id, pay id, user data. The last getline does not split at '#', so
        // "T1#7#a#b" keeps "a#b" as user data and sends "7#Paysuccess#a#b#T1". Entries stay in the
        // list, so a second call sends them again until ClearTradeInfoList removes them.
        for (const auto& entry : lostTrades) {
            std::stringstream parts(entry);
            std::string tradeId, payId, userData;
            std::getline(parts, tradeId, '#');
            std::getline(parts, payId, '#');
            std::getline(parts, userData);
            answers.push_back(
                {"PayManager", "PayCheckCallBack", payId + "#Paysuccess#" + userData + "#" + tradeId, answerDelay});
        }
        Answer(fn, answers);
        return {};
    }
    // Social
    if (fn == "login" || fn == "getUserInfo") {
        const std::string openId = Setting("wxOpenId").empty() ? "sim-openid-0001" : Setting("wxOpenId");
        // The token takes the next value of the counter NextTradeId also uses, so it differs from
        // call to call and a login leaves a gap in the trade ids.
        nlohmann::ordered_json user{{"openid", openId},
                                    {"accesstoken", "sim-token-" + std::to_string(++tradeCounter)},
                                    {"nickname", Setting("wxNickname").empty() ? "Player" : Setting("wxNickname")},
                                    {"headimgUrl", ""},
                                    {"userInfo", {{"sex", 0}}}};
        // Both functions send the same user record; the receiving method is the difference.
        const char* method = fn == "login" ? "LoginCallBack" : "UserInfoCallBack";
        Answer(fn, {{"SocialManager", method, "true#" + engine::Json::Dump(user), answerDelay}});
        return {};
    }
    if (fn == "share") {
        Answer(fn, {{"SocialManager", "ShareCallBack", "true", answerDelay}});
        return {};
    }
    if (fn == "isSupportExit") return Setting("isSupportExit") == "true";
    if (fn == "isMoreGameBtn") return Setting("isMoreGameBtn") == "true";
    if (fn == "isPayReady" || fn == "isBillingPointExist" || fn == "getConsumeOrderSwitch") return true;
    if (fn == "getDefaultPayType") return static_cast<std::int32_t>(NumberSetting("defaultPayType"));
    if (fn == "getUnshippedOrderList" || fn == "consumePayOrder" || fn == "getFeeInfoByType" ||
        fn == "getFeeItemByTypeAndId" || fn == "getDefaultFeeItem")
        return std::string();
    if (fn == "GetPayList") return std::vector<std::int32_t>{};
    if (fn == "GetLostTradeIdList") {
        std::vector<std::string> ids;
        // An entry without '#' counts as a trade id in full, since substr then runs to the end.
        for (const auto& e : lostTrades) ids.push_back(e.substr(0, e.find('#')));
        return ids;
    }
    if (fn == "GetLostTradeInfoList") return lostTrades;
    if (fn == "ClearTradeInfoList") {
        const std::string tradeId = call.ArgText(0);
        // Compares the whole id and removes each entry that has it: "T1" drops "T1#7#u" but leaves
        // "T10#7#u".
        std::erase_if(lostTrades, [&](const std::string& e) { return e.substr(0, e.find('#')) == tradeId; });
        return {};
    }

    // Reached when no branch matched; Dispatch logs it. The caller gets false, 0 or empty text to
    // suit the expected type, and nothing for void and list calls, which the list converters read
    // as an empty list.
    known = false;
    switch (expected) {
        case JavaReturn::Boolean:
            return false;
        case JavaReturn::Int:
            return std::int32_t{0};
        case JavaReturn::String:
            return std::string();
        default:
            return {};
    }
}

}  // namespace Zeph
