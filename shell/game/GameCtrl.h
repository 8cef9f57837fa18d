#pragma once
// The shell controller (created on first access, kept across scene loads): start-up with the channel
// switches and the remote game parameters, packaged resources, web and packaged-file loading, and the
// network clock.
#include <chrono>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/platform/http/HttpResponse.h"
#include "shell/config/GameConfigs.h"
#include "shell/kit/SingletonBehaviour.h"
#include "shell/tasks/RoutineRunner.h"

namespace engine {
class Texture;
}

namespace Kesh {

// A packaged resource; the cache renames it to the path it was loaded under.
struct Resource {
    virtual ~Resource() = default;
    std::string name;
};
struct TextAsset : Resource {
    std::string text;
    static std::shared_ptr<TextAsset> Load(const std::string& path);  // null when missing
};

class GameCtrl final : public SingletonBehaviour<GameCtrl> {
public:
    static constexpr const char* FullTypeName = "Kesh.GameCtrl";
    using DateTime = std::chrono::system_clock::time_point;

    // Start-up
    void LoadGame(std::function<void()> onLoaded);  // onLoaded at once when the shell is ready
    void InitShowStore();                           // asks once per process for the remote parameters
    void ChanelSetting();
    void LoadGameConfigs(std::function<void()> callback);
    void onLoadedGameConfig(const std::string& text);
    void onGameConfigLoaded();
    static inline bool isFirstLoaded = false;
    static inline int32_t hbsh_V = 0;  // the remote parameter "hbsh"
    static inline GameConfigs gameConfig;
    bool enterInitGameConfig() const { return initGameConfigAsked; }
    static int32_t ParseInt(const std::string& text);  // signed decimal, blanks around; 0 otherwise

    // Back key (checked once a frame): the SDK's exit dialog where it has one (not on "huaweisd"),
    // else the game's exit screen, once while it is open. The framework sets openMenuScreen.
    static inline bool showExit = false;  // the in-game exit screen is open; the screen clears it
    static inline std::function<void(const std::string& screenName)> openMenuScreen;
    void OnBackKey();
    static bool isTallScreen();  // height at least twice the width
    // For callers to add to and remove from; the shell itself raises neither.
    static inline engine::Event<> OnOpenExitGame;
    static inline engine::Event<> OnEscapeKey;

    // Packaged resources
    template <class T>
    static std::shared_ptr<T> LoadResource(const std::string& path) {
        return T::Load(path);
    }
    template <class T>
    static void LoadResource(const std::string& resPath, std::function<void(std::shared_ptr<T>)> callback);
    template <class T>
    static void LoadResourceAsync(const std::string& path, std::function<void(std::shared_ptr<T>)> callback);

    // Web and packaged-file loading: callbacks run on the main thread, "" or null on failure
    void LoadWebText(const std::string& url, std::function<void(std::string)> callback);
    void LoadWebResource(const std::string& url, std::function<void(std::vector<uint8_t>)> callback);
    void LoadWebTexture(const std::string& url, std::function<void(std::shared_ptr<engine::Texture>)> callback);
    void LoadStreamingAsset(const std::string& path, std::function<void(std::string)> callback);
    void LoadStreamingAsset(const std::string& path, std::function<void(std::shared_ptr<engine::Texture>)> callback);
    static std::string LoadWebText(const std::string& url);                          // blocking
    static std::shared_ptr<engine::Texture> LoadWebTexture(const std::string& url);  // blocking
    static std::string LoadStreamingAsset(const std::string& path);                  // blocking
    static std::string StreamingAssetUrl(const std::string& name);                   // "" for a blank name

    // Network clock
    void GetDateTimeFromNet();  // once per process
    static bool TryGetTimeNow(DateTime& dt);
    static DateTime GetTimeNow();               // the device's time until the network answered
    static bool TryGetTimeToday(DateTime& dt);  // midnight, local time
    static DateTime GetTimeToday();
    static void OnWebAnswer(const engine::HttpResponse& response);  // sets the clock from a "Date" header once
    static inline bool hasStartDetectDateTime = false;
    static inline bool hasDetectDateTime = false;
    static inline std::vector<std::string> dateUrls;  // the time endpoint ("/getTime"), a setting
    static constexpr int DATE_DETECT_TIMEOUT = 5;
    static inline std::function<bool()> internetReachable = [] { return true; };

    // Runs a routine on the controller; it stops with the controller.
    RoutineRunner::Id StartRoutine(TaskRoutine routine, std::string label);

    // Tests
    static void ResetForTests();

protected:
    void OnEnable() override;  // saves the prefs whenever the application pauses, resumes or quits
    void OnDisable() override;
    void Update() override;
    void LateUpdate() override;

private:
    TaskRoutine WebRequest(std::string url, std::function<void(engine::HttpResponse)> onDone);
    TaskRoutine AskDateTime();
    static DateTime LocalMidnight(DateTime when);

    static inline std::function<void()> onFirstLoaded;
    static inline std::map<std::string, std::shared_ptr<Resource>> resourceCache;
    static inline DateTime datetimeStart{};
    std::function<void()> handlerLoadeGameConfig;
    bool initGameConfigAsked = false;
    RoutineRunner runner;
    engine::Subscription pauseSaves, quitSaves;
};

template <class T>
void GameCtrl::LoadResourceAsync(const std::string& path, std::function<void(std::shared_ptr<T>)> callback) {
    auto routine = [](std::string p, std::function<void(std::shared_ptr<T>)> cb) -> TaskRoutine {
        auto loaded = T::Load(p);
        co_yield Wait::EndOfFrame();  // delivered after the frame, like an asynchronous load
        if (cb) cb(loaded);
    };
    inst()->StartRoutine(routine(path, std::move(callback)), "LoadResourceAsync " + path);
}

template <class T>
void GameCtrl::LoadResource(const std::string& resPath, std::function<void(std::shared_ptr<T>)> callback) {
    if (auto it = resourceCache.find(resPath); it != resourceCache.end()) {
        if (callback) callback(std::dynamic_pointer_cast<T>(it->second));
        return;
    }
    LoadResourceAsync<T>(resPath, [resPath, callback](std::shared_ptr<T> loaded) {
        if (loaded) {
            loaded->name = resPath;
            resourceCache[resPath] = loaded;
        }
        if (callback) callback(loaded);
    });
}

}  // namespace Kesh
