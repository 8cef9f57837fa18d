/*
 * Sends calls by name to the Java side, either to a static bridge class or to the current
 * activity. OnSingletonInit settles which class was found and whether there is an activity, and
 * later calls depend on both. The CallFun family goes through Route, which prefers the class; the
 * CallActivity family goes straight to Activity. JavaSide's As functions turn the results into C++
 * values.
 */
#include "bridge/AndroidBridge.h"

#include "engine/core/common/Log.h"

namespace Zeph {

namespace {
// The warnings in OnSingletonInit spell these names out again, so a changed name must be changed
// there too.
constexpr const char* FirstClass = "com.halvora.game.AndroidBridge";
constexpr const char* SecondClass = "androidx.appcompat.app.nat.kx.AB";
}  // namespace

void AndroidBridge::OnSingletonInit() {
    auto& java = JavaSide::Current();
    if (java.FindClass(FirstClass)) {
        androidBridgeClass = FirstClass;
    } else {
        engine::Log::Warning("AndroidBridge:OnsingletonInit can't find 'com.halvora.game.AndroidBridge'");
    }
    // The second class is looked up only while no name is set, so the first one wins when both
    // exist.
    if (androidBridgeClass.empty()) {
        if (java.FindClass(SecondClass))
            androidBridgeClass = SecondClass;
        else
            engine::Log::Warning("AndroidBridge:OnsingletonInit can't find 'androidx.appcompat.app.nat.kx.AB'");
    }
    curActivity = java.HasActivity();
    // Without an activity the calls that need it do nothing; reported instead of thrown so the game
    // keeps running.
    if (!curActivity) engine::Log::Error("AndroidManger curActivity is null !");
}

// A found class takes the call even without an activity; the activity is used only when no class
// name is set.
JavaResult AndroidBridge::Route(const std::string& funName, const JavaArgs& args, JavaReturn expected) {
    if (!androidBridgeClass.empty()) return JavaSide::Current().CallStatic(androidBridgeClass, funName, args, expected);
    return Activity(funName, args, expected);
}

JavaResult AndroidBridge::Activity(const std::string& funName, const JavaArgs& args, JavaReturn expected) {
    // Hands back a default JavaResult, so the typed callers still pass something to their As
    // conversion.
    if (!curActivity) return {};
    return JavaSide::Current().CallActivity(funName, args, expected);
}

void AndroidBridge::CallFun(const std::string& funName) { Route(funName, {}, JavaReturn::Void); }
void AndroidBridge::CallFun(const std::string& funName, const JavaArgs& args) {
    Route(funName, args, JavaReturn::Void);
}

// Each specialisation pairs the JavaReturn it asks for with the matching As conversion; a new
// return type needs both.
template <>
bool AndroidBridge::CallFun<bool>(const std::string& funName, const JavaArgs& args) {
    return JavaSide::AsBool(Route(funName, args, JavaReturn::Boolean));
}
template <>
std::int32_t AndroidBridge::CallFun<std::int32_t>(const std::string& funName, const JavaArgs& args) {
    return JavaSide::AsInt(Route(funName, args, JavaReturn::Int));
}
template <>
std::string AndroidBridge::CallFun<std::string>(const std::string& funName, const JavaArgs& args) {
    return JavaSide::AsString(Route(funName, args, JavaReturn::String));
}

// Skips Route, so the call goes to the activity even when a bridge class was found.
void AndroidBridge::CallActivityFun(const std::string& funName) { Activity(funName, {}, JavaReturn::Void); }
void AndroidBridge::CallActivityFun(const std::string& funName, const JavaArgs& args) {
    Activity(funName, args, JavaReturn::Void);
}
template <>
bool AndroidBridge::CallActivityFun<bool>(const std::string& funName, const JavaArgs& args) {
    return JavaSide::AsBool(Activity(funName, args, JavaReturn::Boolean));
}
template <>
std::int32_t AndroidBridge::CallActivityFun<std::int32_t>(const std::string& funName, const JavaArgs& args) {
    return JavaSide::AsInt(Activity(funName, args, JavaReturn::Int));
}
template <>
std::string AndroidBridge::CallActivityFun<std::string>(const std::string& funName, const JavaArgs& args) {
    return JavaSide::AsString(Activity(funName, args, JavaReturn::String));
}

// Lists are asked of the activity only; there is no variant that goes through the bridge class.
std::vector<std::int32_t> AndroidBridge::CallActivityIntList(const std::string& funName, const JavaArgs& args) {
    return JavaSide::AsIntList(Activity(funName, args, JavaReturn::IntList));
}
std::vector<std::string> AndroidBridge::CallActivityStringList(const std::string& funName, const JavaArgs& args) {
    return JavaSide::AsStringList(Activity(funName, args, JavaReturn::StringList));
}

}  // namespace Zeph
