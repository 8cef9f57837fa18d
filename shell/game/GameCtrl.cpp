#include "shell/game/GameCtrl.h"

#include <cctype>
#include <climits>
#include <cstdio>
#include <cstring>
#include <ctime>

#include "bridge/core/CoreManager.h"
#include "engine/core/Bind.h"
#include "engine/core/Handle.h"
#include "engine/core/common/Log.h"
#include "engine/core/runtime/Application.h"
#include "engine/core/runtime/Time.h"
#include "engine/platform/Clock.h"
#include "engine/platform/Input.h"
#include "engine/platform/Screen.h"
#include "engine/platform/http/Http.h"
#include "engine/platform/storage/Paths.h"
#include "engine/platform/storage/Prefs.h"
#include "engine/platform/storage/Resources.h"
#include "engine/render/pixels/ImageIO.h"
#include "engine/render/pixels/Texture.h"
#include "shell/config/GameTest.h"
#include "shell/game/Platform.h"
#include "shell/game/ShellReset.h"

namespace Kesh {

namespace {
const char* TrueFalse(bool b) { return b ? "True" : "False"; }

std::string FailureText(const engine::HttpResponse& r) {
    if (!r.Error.empty()) return r.Error;
    return "HTTP " + std::to_string(r.Status);
}

// An address as log lines show it: the query may carry an access key, so it is left out.
std::string WithoutQuery(const std::string& url) { return url.substr(0, url.find('?')); }

std::string RelativeAssetName(const std::string& name) {
    size_t start = name.find_first_not_of('/');
    return start == std::string::npos ? std::string() : name.substr(start);
}

// "Sun, 06 Nov 1994 08:49:37 GMT": the HTTP date form. Other forms are not read.
bool ParseHttpDate(const std::string& text, std::chrono::system_clock::time_point& out) {
    char weekday[4] = {}, month[4] = {}, zone[8] = {};
    std::tm tm{};
    int n = std::sscanf(text.c_str(), "%3[A-Za-z], %d %3s %d %d:%d:%d %7s", weekday, &tm.tm_mday, month, &tm.tm_year,
                        &tm.tm_hour, &tm.tm_min, &tm.tm_sec, zone);
    if (n < 7) return false;
    if (n == 8 && std::strcmp(zone, "GMT") != 0 && std::strcmp(zone, "UTC") != 0) return false;
    static const char* months[] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun", "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
    tm.tm_mon = -1;
    for (int i = 0; i < 12; ++i)
        if (std::strcmp(month, months[i]) == 0) tm.tm_mon = i;
    if (tm.tm_mon < 0 || tm.tm_mday < 1 || tm.tm_mday > 31 || tm.tm_hour > 23 || tm.tm_min > 59 || tm.tm_sec > 60)
        return false;
    tm.tm_year -= 1900;
    std::time_t t = timegm(&tm);
    if (t == static_cast<std::time_t>(-1)) return false;
    out = std::chrono::system_clock::from_time_t(t);
    return true;
}

// A PNG body as a texture; null (with a log line) when it is not a readable PNG.
std::shared_ptr<engine::Texture> DecodeTexture(const std::string& bytes, const std::string& from) {
    auto image = engine::ImageIO::DecodePng(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size());
    if (!image) {
        engine::Log::Warning("not a readable picture from " + from);
        return nullptr;
    }
    return engine::Texture::FromRgba(image->width, image->height, std::move(image->pixels));
}

std::chrono::system_clock::duration SinceStart() {
    return std::chrono::duration_cast<std::chrono::system_clock::duration>(
        std::chrono::duration<double>(engine::Time::unscaledTime));
}
}  // namespace

std::shared_ptr<TextAsset> TextAsset::Load(const std::string& path) {
    auto text = engine::Resources::TryLoadText(path);
    if (!text) return nullptr;
    auto asset = std::make_shared<TextAsset>();
    asset->name = path;
    asset->text = std::move(*text);
    return asset;
}

// ---- Start-up

void GameCtrl::LoadGame(std::function<void()> onLoaded) {
    EnsureShellResetHook();
    ChanelSetting();
    if (!isFirstLoaded) {
        onFirstLoaded = std::move(onLoaded);
        LoadGameConfigs(engine::Bind(this, &GameCtrl::onGameConfigLoaded));
        GameTest::IsVideoIconShow();
        return;
    }
    if (onLoaded) onLoaded();
}

void GameCtrl::ChanelSetting() {
    const std::string channel = GameConfigs::ValidChannelName(Platform::GetChannel());
    engine::Log::Error("=Platform.GetChannel()" + channel);
    GameTest::isOppoChanel = channel.find("oppo") != std::string::npos && channel != "oppoyy";
}

void GameCtrl::LoadGameConfigs(std::function<void()> callback) {
    handlerLoadeGameConfig = std::move(callback);
    LoadStreamingAsset("mygameconfig.json", engine::Bind(this, &GameCtrl::onLoadedGameConfig));
}

void GameCtrl::onLoadedGameConfig(const std::string& text) {
    if (text.find_first_not_of(" \t\r\n") == std::string::npos) {
        engine::Log::Info("get gameconfig fail");
        gameConfig = GameConfigs{};
    } else {
        engine::Log::Info("get gameconfig text: " + text);
        gameConfig = GameConfigs::FromText(text);
    }
    if (handlerLoadeGameConfig) handlerLoadeGameConfig();
}

void GameCtrl::onGameConfigLoaded() {
    engine::Log::Info("@@@@@@@@@@@@@@@@@ onGameConfigLoaded ");
    GameTest::CheckTestProjectId(Platform::GetPrjid());
    const ChannelConfig& cfg = gameConfig.GetConfigOfChannel();
    // Only a true flag sets its switch; a false one leaves the switch as it was.
    if (cfg.oppoHutui) GameTest::OpenHutui = true;
    if (cfg.skipBanner) GameTest::skipBanner = true;
    if (cfg.skipLoadmsg) GameTest::skipLoadmsg = true;
    if (cfg.skipAd) GameTest::isSkipVideoAd = true;
    if (cfg.skipPlaqueAd) GameTest::isSkipPlaqueAd = true;
    if (cfg.tool) GameTest::isEnabled = true;
    if (cfg.hongbaoShow) GameTest::ShowHongBao = true;
    if (cfg.HW_YSZC) GameTest::HW_YSZC = true;
    isFirstLoaded = true;
    auto callback = std::move(onFirstLoaded);
    onFirstLoaded = nullptr;
    if (callback) callback();
}

void GameCtrl::InitShowStore() {
    if (initGameConfigAsked) return;
    initGameConfigAsked = true;
    engine::Log::Error("0=====request.result===>");
    auto* core = Zeph::CoreManager::Instance();
    if (!core) return;
    core->InitGameConfig(1, [](bool result) {
        try {
            engine::Log::Error(std::string("1=====request.result=>") + TrueFalse(result));
            if (!result) return;
            auto* answering = Zeph::CoreManager::Instance();
            hbsh_V = ParseInt(answering ? answering->GetConfigValue("hbsh") : std::string());
            engine::Log::Error("====(Zeph.CoreManager.Instance.GetConfigValue=======hbsh->" + std::to_string(hbsh_V));
        } catch (...) {
            // A fault while reading the answer leaves the parameters as they were.
        }
    });
}

int32_t GameCtrl::ParseInt(const std::string& text) {
    size_t begin = text.find_first_not_of(" \t\r\n");
    if (begin == std::string::npos) return 0;
    size_t end = text.find_last_not_of(" \t\r\n") + 1;
    std::string core = text.substr(begin, end - begin);
    size_t i = 0;
    bool negative = false;
    if (core[0] == '+' || core[0] == '-') {
        negative = core[0] == '-';
        i = 1;
    }
    if (i >= core.size()) return 0;
    long long value = 0;
    for (; i < core.size(); ++i) {
        if (!std::isdigit(static_cast<unsigned char>(core[i]))) return 0;
        value = value * 10 + (core[i] - '0');
        if (value > static_cast<long long>(INT32_MAX) + 1) return 0;
    }
    if (negative) value = -value;
    if (value > INT32_MAX || value < INT32_MIN) return 0;
    return static_cast<int32_t>(value);
}

// ---- Routines

RoutineRunner::Id GameCtrl::StartRoutine(TaskRoutine routine, std::string label) {
    return runner.Start(std::move(routine), std::move(label));
}

void GameCtrl::OnEnable() {
    pauseSaves = engine::Application::OnApplicationPause.Subscribe([](bool) { engine::Prefs::Save(); });
    quitSaves = engine::Application::OnApplicationQuit.Subscribe([] { engine::Prefs::Save(); });
}

void GameCtrl::OnDisable() {
    pauseSaves = {};
    quitSaves = {};
}

void GameCtrl::Update() {
    runner.RunFramePass();
    if (engine::Input::GetKeyDown(engine::KeyCode::Escape)) OnBackKey();
}

// ---- Back key

void GameCtrl::OnBackKey() {
    const std::string channel = GameConfigs::ValidChannelName(Platform::GetChannel());
    engine::Log::Info("按返回键 - 退出游戏" + channel);
    if (Platform::IsSupportExit() && channel != "huaweisd") {
        engine::Prefs::Save();
        engine::Log::Info("按返回键 - 原生退出游戏");
        Platform::OpenExitGame();
        return;
    }
    engine::Log::Info("按返回键 - 游戏内退出");
    if (showExit) return;
    showExit = true;
    engine::Prefs::Save();
    if (openMenuScreen) openMenuScreen("Screen_ExitGame");
}

bool GameCtrl::isTallScreen() { return engine::Screen::Height() >= 2 * engine::Screen::Width(); }
void GameCtrl::LateUpdate() { runner.RunEndOfFramePass(); }

// ---- Web and packaged files

TaskRoutine GameCtrl::WebRequest(std::string url, std::function<void(engine::HttpResponse)> onDone) {
    struct State {
        bool done = false;
        engine::HttpResponse response;
    };
    auto state = std::make_shared<State>();
    engine::Http::SendAsync(engine::HttpRequest::Get(url), [state](engine::HttpResponse r) {
        state->response = std::move(r);
        state->done = true;
    });
    Wait answered = Wait::Until([state] { return state->done; });  // named: see TaskRoutine.h
    co_yield answered;
    if (onDone) onDone(std::move(state->response));
}

void GameCtrl::LoadWebText(const std::string& url, std::function<void(std::string)> callback) {
    StartRoutine(WebRequest(url,
                            [url, callback](engine::HttpResponse r) {
                                if (!r.Ok()) {
                                    engine::Log::Info("request failed from url : " + WithoutQuery(url));
                                    engine::Log::Info(FailureText(r));
                                    if (callback) callback("");
                                    return;
                                }
                                OnWebAnswer(r);
                                if (callback) callback(r.Body);
                            }),
                 "LoadWebText");
}

void GameCtrl::LoadWebResource(const std::string& url, std::function<void(std::vector<uint8_t>)> callback) {
    StartRoutine(WebRequest(url,
                            [url, callback](engine::HttpResponse r) {
                                if (!r.Ok()) {
                                    engine::Log::Info("request failed from url : " + WithoutQuery(url));
                                    engine::Log::Info(FailureText(r));
                                    if (callback) callback({});
                                    return;
                                }
                                OnWebAnswer(r);
                                if (callback) callback(std::vector<uint8_t>(r.Body.begin(), r.Body.end()));
                            }),
                 "LoadWebResource");
}

void GameCtrl::LoadWebTexture(const std::string& url, std::function<void(std::shared_ptr<engine::Texture>)> callback) {
    StartRoutine(WebRequest(url,
                            [url, callback](engine::HttpResponse r) {
                                if (!r.Ok()) {
                                    engine::Log::Info("request failed from url : " + WithoutQuery(url));
                                    engine::Log::Info(FailureText(r));
                                    if (callback) callback(nullptr);
                                    return;
                                }
                                OnWebAnswer(r);
                                if (callback) callback(DecodeTexture(r.Body, url));
                            }),
                 "LoadWebTexture");
}

std::shared_ptr<engine::Texture> GameCtrl::LoadWebTexture(const std::string& url) {
    engine::HttpResponse r = engine::Http::Send(engine::HttpRequest::Get(url));
    if (!r.Ok()) {
        engine::Log::Info("request failed from url : " + WithoutQuery(url));
        engine::Log::Info(FailureText(r));
        return nullptr;
    }
    OnWebAnswer(r);
    return DecodeTexture(r.Body, url);
}

void GameCtrl::LoadStreamingAsset(const std::string& path,
                                  std::function<void(std::shared_ptr<engine::Texture>)> callback) {
    const std::string url = StreamingAssetUrl(path);
    if (url.empty()) {
        if (callback) callback(nullptr);
        return;
    }
    auto routine = [](std::string url, std::string relative,
                      std::function<void(std::shared_ptr<engine::Texture>)> cb) -> TaskRoutine {
        auto bytes = engine::Resources::LoadBytes(relative);
        co_yield Wait::EndOfFrame();
        std::shared_ptr<engine::Texture> texture;
        if (bytes.empty())
            engine::Log::Info("request failed from url : " + WithoutQuery(url));
        else
            texture = DecodeTexture(std::string(bytes.begin(), bytes.end()), url);
        if (cb) cb(texture);
    };
    StartRoutine(routine(url, RelativeAssetName(path), std::move(callback)), "LoadStreamingAsset");
}

std::string GameCtrl::StreamingAssetUrl(const std::string& name) {
    if (name.find_first_not_of(" \t") == std::string::npos) return "";
    std::string path = engine::Paths::AssetsPath();
    if (name.front() != '/') path += "/";
    path += name;
    std::string url = "file:///" + path;  // the desktop build is never Android
    engine::Log::Info("loading streaming asset : " + url);
    return url;
}

void GameCtrl::LoadStreamingAsset(const std::string& path, std::function<void(std::string)> callback) {
    const std::string url = StreamingAssetUrl(path);
    if (url.empty()) {
        if (callback) callback("");
        return;
    }
    auto routine = [](std::string url, std::string relative, std::function<void(std::string)> cb) -> TaskRoutine {
        auto text = engine::Resources::TryLoadText(relative);  // refuses paths that leave the assets folder
        co_yield Wait::EndOfFrame();
        if (!text) {
            engine::Log::Info("request failed from url : " + WithoutQuery(url));
            engine::Log::Info("cannot read the packaged file");
        }
        if (cb) cb(text ? *text : std::string());
    };
    StartRoutine(routine(url, RelativeAssetName(path), std::move(callback)), "LoadStreamingAsset");
}

std::string GameCtrl::LoadWebText(const std::string& url) {
    engine::HttpResponse r = engine::Http::Send(engine::HttpRequest::Get(url));
    if (!r.Ok()) {
        engine::Log::Info("request failed from url : " + WithoutQuery(url));
        engine::Log::Info(FailureText(r));
        return "";
    }
    OnWebAnswer(r);
    return r.Body;
}

std::string GameCtrl::LoadStreamingAsset(const std::string& path) {
    const std::string url = StreamingAssetUrl(path);
    if (url.empty()) return "";
    auto text = engine::Resources::TryLoadText(RelativeAssetName(path));
    if (!text) {
        engine::Log::Info("request failed from url : " + WithoutQuery(url));
        return "";
    }
    return *text;
}

// ---- Network clock

void GameCtrl::GetDateTimeFromNet() {
    if (hasStartDetectDateTime) return;
    hasStartDetectDateTime = true;
    datetimeStart = engine::Clock::Now() - SinceStart();
    StartRoutine(AskDateTime(), "GetDateTimeFromNet");
}

TaskRoutine GameCtrl::AskDateTime() {
    auto ask = [](std::string url) -> TaskRoutine {
        auto request = engine::HttpRequest::Get(url);
        request.Timeout = std::chrono::seconds(DATE_DETECT_TIMEOUT);
        engine::Log::Info("getting datetime from url : " + url);
        struct State {
            bool done = false;
            engine::HttpResponse response;
        };
        auto state = std::make_shared<State>();
        engine::Http::SendAsync(request, [state](engine::HttpResponse r) {
            state->response = std::move(r);
            state->done = true;
        });
        Wait answered = Wait::Until([state] { return state->done; });  // named: see TaskRoutine.h
        co_yield answered;
        if (!state->response.Ok()) {
            engine::Log::Info("get datetime failed from url : " + url);
            engine::Log::Info(FailureText(state->response));
            co_return;
        }
        OnWebAnswer(state->response);
    };
    while (!hasDetectDateTime) {
        if (internetReachable && internetReachable()) {
            for (const auto& url : dateUrls) StartRoutine(ask(url), "datetime request");
            co_yield Wait::Realtime(6);
        } else {
            co_yield Wait::EndOfFrame();
        }
    }
}

void GameCtrl::OnWebAnswer(const engine::HttpResponse& response) {
    if (hasDetectDateTime) return;
    if (response.Url.size() < 4) return;
    std::string scheme = response.Url.substr(0, 4);
    for (auto& c : scheme) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    if (scheme != "http") return;
    std::chrono::system_clock::time_point date;
    if (!ParseHttpDate(response.Header("Date"), date)) return;
    datetimeStart = date - SinceStart();
    hasDetectDateTime = true;
}

bool GameCtrl::TryGetTimeNow(DateTime& dt) {
    dt = datetimeStart;
    if (hasDetectDateTime) dt += SinceStart();
    return hasDetectDateTime;
}

GameCtrl::DateTime GameCtrl::GetTimeNow() {
    DateTime dt;
    return TryGetTimeNow(dt) ? dt : engine::Clock::Now();
}

GameCtrl::DateTime GameCtrl::LocalMidnight(DateTime when) {
    engine::LocalDateTime local = engine::Clock::ToLocal(when);
    auto sinceMidnight =
        std::chrono::hours(local.hour) + std::chrono::minutes(local.minute) + std::chrono::seconds(local.second);
    auto whole = std::chrono::time_point_cast<std::chrono::seconds>(when);
    return whole - sinceMidnight;
}

bool GameCtrl::TryGetTimeToday(DateTime& dt) {
    bool ok = TryGetTimeNow(dt);
    dt = LocalMidnight(dt);
    return ok;
}

GameCtrl::DateTime GameCtrl::GetTimeToday() { return LocalMidnight(GetTimeNow()); }

void GameCtrl::ResetForTests() {
    isFirstLoaded = false;
    hbsh_V = 0;
    gameConfig = GameConfigs{};
    showExit = false;
    onFirstLoaded = nullptr;
    resourceCache.clear();
    hasStartDetectDateTime = false;
    hasDetectDateTime = false;
    datetimeStart = {};
    dateUrls.clear();
    internetReachable = [] { return true; };
    Platform::GameParams().Clear();
}

}  // namespace Kesh
