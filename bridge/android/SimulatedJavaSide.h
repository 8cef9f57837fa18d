#pragma once
// The embedded Java side: answers the bridge's functions the way the publisher's SDK would, records
// every call, and can be scripted by tests. Values (channel, ids, config values, hosts, app key) come
// from the settings file "android_side.json" in the assets folder; the packaged "GameConfig.xml" is read
// from the same folder by "getAssetsFileData", which refuses a name that leads out of that folder.
//
// Answers go out as (object, method, text) messages through BridgeMessages::Send, so they arrive on
// the main thread at the start of a later frame. Delays are counted in unscaled game seconds.
// An unknown function name is a logged error and gives the default result.
#include <deque>
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "bridge/android/JavaSide.h"

namespace Zeph {

struct JavaCall {
    bool isStatic = true;   // false: an instance method of the activity
    std::string className;  // empty for activity calls
    std::string function;
    JavaArgs args;
    std::string ArgText(size_t index) const;  // the argument as text ("" when absent or not text-like)
};

struct JavaAnswer {
    std::string objectName;  // "ADManager", "CoreManager", ...
    std::string method;
    std::string text;
    float delay = 0;  // unscaled seconds after the call
};

class SimulatedJavaSide final : public JavaSide {
public:
    static constexpr const char* FirstClass = "com.halvora.game.AndroidBridge";
    static constexpr const char* SecondClass = "androidx.appcompat.app.nat.kx.AB";
    static constexpr const char* SettingsFile = "android_side.json";

    SimulatedJavaSide();  // the first class and an activity; settings read from the assets folder

    // Where settings and packaged assets are read from (process-wide; the default is
    // $GAME_ASSETS_DIR when set, else the engine's assets folder).
    static void SetAssetsFolder(std::string folder);
    static std::string AssetsFolder();

    // Shape of the device
    void SetClassPresent(const std::string& className, bool present);
    void SetActivityPresent(bool present);

    // Scripting (a scripted function replaces the built-in behaviour)
    using Handler = std::function<JavaResult(const JavaCall&)>;
    void SetHandler(const std::string& function, Handler handler);
    void SetResult(const std::string& function, JavaResult result);
    void SetAnswers(const std::string& function, std::vector<JavaAnswer> answers);  // sent after each call
    void NeverAnswer(const std::string& function);                                  // no answers at all
    void SetAdReady(const std::string& adName, bool ready);                         // overrides the timed readiness
    void FailAd(const std::string& adName);                                         // its video answers with adResult 1
    void SetAdsReadyAfter(float seconds);                  // every ad becomes ready this long after start
    void SetPayResult(std::string word);                   // "Paysuccess" (default), "Payfail", "Paycancel", ...
    void SetLostTrades(std::vector<std::string> entries);  // "tradeId#payId#userData" texts
    void SetSetting(const std::string& key, const std::string& value);  // overrides a settings value

    // Recording
    static constexpr size_t MaxRecordedCalls = 4096;  // the oldest calls are forgotten beyond this
    const std::deque<JavaCall>& Calls() const { return calls; }
    std::vector<JavaCall> CallsTo(const std::string& function) const;
    void ClearCalls() { calls.clear(); }
    size_t PendingAnswers() const { return pending.size(); }
    std::string Setting(const std::string& key) const;   // "" when unset
    double NumberSetting(const std::string& key) const;  // a numeric setting within its range, else its built-in value
    // The faults of a settings file's text: values of the wrong type or outside their range.
    static std::vector<std::string> CheckSettings(const std::string& text);

    // JavaSide
    bool FindClass(std::string_view className) override;
    bool HasActivity() override { return activity; }
    JavaResult CallStatic(const std::string& className, const std::string& function, const JavaArgs& args,
                          JavaReturn expected) override;
    JavaResult CallActivity(const std::string& function, const JavaArgs& args, JavaReturn expected) override;
    void OnFrame(float unscaledSeconds) override;

private:
    void Record(JavaCall call);
    JavaResult Dispatch(const JavaCall& call, JavaReturn expected);
    JavaResult BuiltIn(const JavaCall& call, JavaReturn expected, bool& known);
    void Answer(const std::string& function, std::vector<JavaAnswer> defaults);
    void Queue(JavaAnswer answer);
    bool AdReady(const std::string& name) const;
    std::string NextTradeId();
    void LoadSettings();

    std::set<std::string> classes;
    bool activity = true;
    std::map<std::string, std::string> settings;
    std::map<std::string, std::string> configValues;
    std::map<std::string, std::string> customSwitches;
    std::map<std::string, std::string> hosts;
    std::map<std::string, Handler> handlers;
    std::map<std::string, std::vector<JavaAnswer>> scriptedAnswers;
    std::map<std::string, bool> adReady;
    std::set<std::string> failedAds;
    float adsReadyAfter = 0.5f;
    float answerDelay = 0.5f;
    double clock = 0;  // unscaled seconds since this side was created
    std::string payResult = "Paysuccess";
    std::vector<std::string> lostTrades;
    int tradeCounter = 0;
    std::deque<JavaCall> calls;
    struct Pending {
        double due;
        JavaAnswer answer;
    };
    std::vector<Pending> pending;
};

}  // namespace Zeph
