/*
 * Fetches configuration values through the platform interface and turns the interface's text
 * answers into typed callbacks. A request stores its callback in a member and then calls
 * mInterface; the matching CallBack method later parses the answer text and runs what was stored.
 * Values such as the packaged XML entries and the update information are also read directly,
 * without a callback. Both redeem-code requests share one callback member, so the two kinds of
 * request are not independent of each other.
 */
#include <pugixml.hpp>

#include "bridge/BridgeText.h"
#include "bridge/core/CoreAnswers.h"
#include "bridge/core/CoreManager.h"
#include "engine/core/Scene.h"
#include "engine/core/common/Log.h"

// The core manager's configuration: remote and packaged values, the scene name, update information
// and redeem codes, with their answers.
namespace Zeph {

using R = BridgeText;

// ---- Configuration

void CoreManager::InitGameConfig(int version, BoolCallback callback) {
    // Stored before the request goes out, so that an answer arriving during the call already finds
    // its callback.
    getGameConfigCallFun = std::move(callback);
    mInterface->InitGameConfig(version);
}

// Stores the listener without asking the interface for anything.
void CoreManager::SetOnNewConfigFectched(BoolCallback callback) { newConfigFetchedCallFun = std::move(callback); }

std::string CoreManager::GetConfigValue(const std::string& key) { return mInterface->GetConfigValue(key); }
std::string CoreManager::getConfigMirelValue(const std::string& key) { return mInterface->getConfigMirelValue(key); }
std::string CoreManager::getAssetsFileData(const std::string& fileName) {
    return mInterface->getAssetsFileData(fileName);
}

// Looks up a value by channel name, then by key name, reading and parsing the file again on each
// call. With channel "abc" and key "k", root/abc/k holding 5 gives "5". A missing file, channel or
// key gives "", which a caller cannot tell from an empty value.
std::string CoreManager::getGameConfigXmlByKey(const std::string& key) {
    const std::string text = getAssetsFileData("GameConfig.xml");
    if (text.empty()) return "";
    pugi::xml_document doc;
    if (!doc.load_string(text.c_str())) {
        engine::Log::Error("[CoreManager] GameConfig.xml cannot be parsed");
        return "";
    }
    pugi::xml_node root = doc.child("root");
    if (!root) {
        engine::Log::Error("[CoreManager] GameConfig.xml has no root element");
        return "";
    }
    const std::string channel = GetChannel();
    for (pugi::xml_node entry : root.children()) {
        // Comments and text nodes have an empty name in pugixml, so without the type check an
        // empty channel would match them. If a channel element occurs twice, the search goes on
        // into the second when the first lacks the key.
        if (entry.type() != pugi::node_element || channel != entry.name()) continue;
        for (pugi::xml_node item : entry.children())
            if (item.type() == pugi::node_element && key == item.name()) return item.text().get();
    }
    return "";
}

void CoreManager::setSceneName(const std::string& name) { mInterface->setSceneName(name); }
void CoreManager::setIsShowLog(bool show) { mInterface->setIsShowLog(show); }
void CoreManager::SetDebug(bool debug) { mInterface->SetDebug(debug); }

// Answers at once from the interface's current text, unlike ApkUpdateCallBack, which parses text
// delivered later in the same format.
UpdateInfo CoreManager::GetUpdateInfo() {
    const std::string text = mInterface->getUpdateInfo();
    Log(Tag, "ApkUpdate coremanager info = " + text);
    UpdateInfo info = UpdateInfo::FromJson(text);
    Log(Tag, "ApkUpdate UpdateInfo info = " + info.server);
    return info;
}

void CoreManager::SetApkUpdateInfoCallBack(UpdateCallback callback) { apkUpdateCallback = std::move(callback); }
// ---- Redeem codes

bool CoreManager::CDKeyIsSupport() { return mInterface->CDKeyIsSupport(); }
bool CoreManager::isRedeemEnable() { return mInterface->isRedeemEnable(); }
void CoreManager::UseCDKey(const std::string& code, CDKeyCallback callback) {
    // Shared with GetCDKeyInfo: a second request made before the first is answered replaces the
    // waiting callback.
    cdKeyCallFun = std::move(callback);
    mInterface->UseCDKey(code);
}
void CoreManager::GetCDKeyInfo(const std::string& code, CDKeyCallback callback) {
    cdKeyCallFun = std::move(callback);
    mInterface->GetCDKeyInfo(code);
}

// ---- Answers

void CoreManager::GetGameConfigCallBack(const std::string& result) {
    // The text "0" means success; any other text, including an empty one, reports false.
    if (auto callback = TakeAnswer(getGameConfigCallFun)) callback(result == "0");
}

// Expects three parts joined by '#', the middle one being the result code; the outer two go to the
// callback unchanged.
void CoreManager::CDKeyCallBack(const std::string& param) {
    Log(Tag, "CoreManager CDKey param = " + param);
    if (!cdKeyCallFun) return;
    auto pieces = R::Split(param, '#', 3);
    // Guarantees that indexes 1 and 2 exist; parts absent from a short answer become empty
    // strings.
    pieces.resize(3);
    std::string code = pieces[1];
    Log(Tag, "CoreManager CDKey before code = " + code);
    // Short codes are translated to CDKeyState numbers: "0" becomes "408", which is UnExist. A
    // code outside the table, such as "505", passes through as it is.
    static const std::map<std::string, std::string> mapped = {{"-1", "406"}, {"0", "408"}, {"1", "200"},
                                                              {"2", "407"},  {"3", "401"}, {"4", "404"}};
    if (auto m = mapped.find(code); m != mapped.end()) code = m->second;
    Log(Tag, "CoreManager CDKey after code = " + code);
    auto callback = TakeAnswer(cdKeyCallFun);
    auto value = R::ToInt(code);
    if (!value) {
        Log(Tag, "CoreManager CDKey code is not a number: " + code);
        value = static_cast<int>(CDKeyState::ParamError);
    }
    callback(static_cast<CDKeyState>(*value), pieces[0], pieces[2]);
}

void CoreManager::ApkUpdateCallBack(const std::string& info) {
    Log(Tag, "CoreManager ApkUpdateCallBack info = " + info);
    if (auto callback = TakeAnswer(apkUpdateCallback)) callback(UpdateInfo::FromJson(info));
}

// Works in the opposite direction: the answer goes back through setSceneName, with an empty name
// when no scene is active.
void CoreManager::GetSceneNameCallBack() {
    auto* scene = engine::SceneManager::ActiveScene();
    const std::string name = scene ? scene->Name() : "";
    setSceneName(name);
    Log(Tag, "scene name = " + name);
}

}  // namespace Zeph
