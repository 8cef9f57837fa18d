#pragma once
// The one way to the Java side: a Java function called by name with boxed arguments, on the bridge
// class ("com.halvora.game.AndroidBridge", else "androidx.appcompat.app.nat.kx.AB") or, when neither
// is packaged, on the player's activity. Platform implementations get it per call and never keep it.
#include <string>

#include "bridge/android/JavaSide.h"
#include "bridge/extend/Singleton.h"

namespace Zeph {

class AndroidBridge final : public Extend::Singleton<AndroidBridge> {
public:
    // Routed to the bridge class, or to the activity when there is no bridge class.
    void CallFun(const std::string& funName);
    void CallFun(const std::string& funName, const JavaArgs& args);
    template <class T>
    T CallFun(const std::string& funName, const JavaArgs& args = {});  // bool, int32_t, std::string

    // The activity only; nothing happens (and the default comes back) without an activity.
    void CallActivityFun(const std::string& funName);
    void CallActivityFun(const std::string& funName, const JavaArgs& args);
    template <class T>
    T CallActivityFun(const std::string& funName, const JavaArgs& args = {});

    // Lists of the activity (lost orders); empty without an activity.
    std::vector<std::int32_t> CallActivityIntList(const std::string& funName, const JavaArgs& args = {});
    std::vector<std::string> CallActivityStringList(const std::string& funName, const JavaArgs& args = {});

    // Queries
    bool HasBridgeClass() const { return !androidBridgeClass.empty(); }
    const std::string& BridgeClassName() const { return androidBridgeClass; }
    bool HasActivity() const { return curActivity; }

    void OnSingletonInit() override;

private:
    JavaResult Route(const std::string& funName, const JavaArgs& args, JavaReturn expected);
    JavaResult Activity(const std::string& funName, const JavaArgs& args, JavaReturn expected);

    std::string androidBridgeClass;  // empty when neither class exists
    bool curActivity = false;
};

template <>
bool AndroidBridge::CallFun<bool>(const std::string& funName, const JavaArgs& args);
template <>
std::int32_t AndroidBridge::CallFun<std::int32_t>(const std::string& funName, const JavaArgs& args);
template <>
std::string AndroidBridge::CallFun<std::string>(const std::string& funName, const JavaArgs& args);
template <>
bool AndroidBridge::CallActivityFun<bool>(const std::string& funName, const JavaArgs& args);
template <>
std::int32_t AndroidBridge::CallActivityFun<std::int32_t>(const std::string& funName, const JavaArgs& args);
template <>
std::string AndroidBridge::CallActivityFun<std::string>(const std::string& funName, const JavaArgs& args);

}  // namespace Zeph
