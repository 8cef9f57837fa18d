/*
 * Runs the engine inside a test process and gives the test a clock, a finger and ways to look at
 * the result. The constructor puts the engine's global state into a known start, so only one
 * harness should live at a time. Input is injected and followed by an engine step, so each touch
 * or key call also moves the game forward by whole frames. The read-back methods query the
 * engine's own logs, prefs and recorders, or the data folder, and step nothing.
 */
#include "tests/support/GameHarness.h"

#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <random>

#include "bridge/android/JavaSide.h"
#include "bridge/android/SimulatedJavaSide.h"
#include "content/scenes/GameContent.h"
#include "engine/audio/Audio.h"
#include "engine/core/Engine.h"
#include "engine/core/Node.h"
#include "engine/core/SceneManager.h"
#include "engine/core/common/Log.h"
#include "engine/core/runtime/Time.h"
#include "engine/physics/Collider.h"
#include "engine/platform/Haptics.h"
#include "engine/platform/Input.h"
#include "engine/platform/Random.h"
#include "engine/platform/Screen.h"
#include "engine/platform/storage/Paths.h"
#include "engine/platform/storage/Prefs.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/cameras/Camera.h"
#include "engine/render/frame/Renderer.h"
#include "engine/ui/RectTransform.h"

using namespace engine;
namespace fs = std::filesystem;

namespace {

fs::path MakeTempDir() {
    static std::atomic<int> counter{0};
    std::random_device rd;
    // The process id keeps test programs running side by side apart, the counter separates
    // harnesses within one process, and the random part covers a process id used again while an
    // old folder is still there.
    fs::path base = fs::temp_directory_path() / ("game-test-" + std::to_string(::getpid()) + "-" +
                                                 std::to_string(counter++) + "-" + std::to_string(rd()));
    fs::create_directories(base);
    return base;
}

}  // namespace

GameHarness::GameHarness() : dataDir(MakeTempDir()) {
    Engine::ResetForTests();
    Log::SetEcho(false);
    Log::Clear();
    Audio::ForceRecorder(true);
    // The path is set before the reload, so the prefs are read from the new folder and not from
    // the one used before.
    Paths::SetPersistentDataPath(dataDir.string());
    Prefs::Reload();
    // A fixed seed, so that a test draws the same random numbers on each run.
    Random::Seed(1);
    Zeph::JavaSide::Install(std::make_unique<Zeph::SimulatedJavaSide>());
    GameContent::Register({.debug = true});
}

GameHarness::~GameHarness() {
    // The engine is reset while its data folder still exists; the folder is removed last.
    Engine::ResetForTests();
    Paths::SetPersistentDataPath("");
    Prefs::Reload();
    std::error_code ec;
    // The error_code overload reports a failed removal instead of throwing, which matters in a
    // destructor, where an escaping exception would end the test program.
    fs::remove_all(dataDir, ec);
}

void GameHarness::Boot() { GameContent::Boot(); }

void GameHarness::Restart() {
    // Saved before the reset, so that values set but not yet written reach the folder and the
    // reload below finds them.
    Prefs::Save();
    Engine::ResetForTests();
    Paths::SetPersistentDataPath(dataDir.string());
    Prefs::Reload();
    Random::Seed(1);
    // A new simulated side replaces the old one, so calls recorded before the restart are gone and
    // a reference from Android() must be fetched again. No scene is loaded here: call Boot or
    // LoadScene next.
    Zeph::JavaSide::Install(std::make_unique<Zeph::SimulatedJavaSide>());
}

void GameHarness::LoadScene(std::string_view name) { SceneManager::LoadScene(name); }

bool GameHarness::BootToMain(double maxSeconds) {
    Boot();
    return AdvanceUntil([this] { return ActiveSceneName() == "Main"; }, maxSeconds);
}

void GameHarness::Advance(double seconds) { Engine::Advance(seconds); }

void GameHarness::Frames(int count) {
    for (int i = 0; i < count; ++i) Engine::Step();
}

bool GameHarness::AdvanceUntil(const std::function<bool()>& done, double maxSeconds) {
    // The condition is tested before each step, so one that already holds costs no frame. With
    // maxSeconds 0 it is tested, one frame is stepped, and the final return tests it once more.
    for (double t = 0; t <= maxSeconds; t += Time::FrameSeconds) {
        if (done()) return true;
        Engine::Step();
    }
    return done();
}

Node* GameHarness::Find(std::string_view name) const { return SceneManager::Find(name); }

Node* GameHarness::FindIncludingInactive(std::string_view name) const {
    return SceneManager::FindIncludingInactive(name);
}

std::string GameHarness::ActiveSceneName() const {
    Scene* s = SceneManager::ActiveScene();
    return s ? s->Name() : "";
}

glm::vec2 GameHarness::ScreenPointOf(const Node& node) const {
    // A UI node is aimed at through its rectangle, without the camera: a rectangle at x 100 with
    // width 40 gives 120.
    if (auto* rect = node.GetComponent<RectTransform>()) {
        auto r = rect->ScreenRect();
        return {r.x + r.width / 2, r.y + r.height / 2};
    }
    Camera* cam = Camera::Main();
    // Without a main camera a world position cannot be projected, so the middle of the screen is
    // returned; the caller gets no sign of this.
    if (!cam) return {Screen::Width() / 2.0f, Screen::Height() / 2.0f};
    // The node's origin is the last resort, since it need not lie at the middle of what can be
    // touched or seen.
    glm::vec3 world = node.Position();
    if (auto* col = node.GetComponent<Collider>())
        world = col->WorldBounds().center;
    else if (auto* sr = node.GetComponent<SpriteRenderer>())
        world = sr->WorldBounds().center;
    glm::vec3 s = cam->WorldToScreenPoint(world);
    return {s.x, s.y};
}

// True means that the node was found and its point touched, not that the node reacted: something
// else may take the touch.
bool GameHarness::Tap(std::string_view nodeName) {
    Node* n = Find(nodeName);
    if (!n) return false;
    TapAt(ScreenPointOf(*n));
    return true;
}

void GameHarness::TapAt(glm::vec2 screen) {
    Press(screen);
    Release(screen);
}

void GameHarness::Press(glm::vec2 screen) {
    // The pointer is moved first, so the press does not start from where the last touch ended.
    Input::InjectPointerMove(screen);
    Input::InjectPointerDown(screen);
    Engine::Step();
}

void GameHarness::MoveTo(glm::vec2 screen) {
    Input::InjectPointerMove(screen);
    Engine::Step();
}

void GameHarness::Release(glm::vec2 screen) {
    Input::InjectPointerUp(screen);
    Engine::Step();
}

void GameHarness::Drag(glm::vec2 from, glm::vec2 to, double seconds) {
    Press(from);
    // At least two moves, even for a duration of 0: a drag from y 0 to y 400 then passes 200 and
    // ends at 400. The press and the release add a frame each.
    int steps = std::max(2, static_cast<int>(seconds / Time::FrameSeconds));
    for (int i = 1; i <= steps; ++i) MoveTo(from + (to - from) * (static_cast<float>(i) / steps));
    Release(to);
}

bool GameHarness::DragNodeTo(std::string_view nodeName, glm::vec2 to, double seconds) {
    Node* n = Find(nodeName);
    if (!n) return false;
    Drag(ScreenPointOf(*n), to, seconds);
    return true;
}

void GameHarness::Swipe(SwipeDirection direction, double seconds) {
    glm::vec2 c{Screen::Width() / 2.0f, Screen::Height() / 2.0f};
    // The length comes from the width for vertical swipes too, so all four directions cover the
    // same distance.
    float d = Screen::Width() * 0.35f;
    glm::vec2 delta = direction == SwipeDirection::Left    ? glm::vec2{-d, 0}
                      : direction == SwipeDirection::Right ? glm::vec2{d, 0}
                      : direction == SwipeDirection::Up    ? glm::vec2{0, d}
                                                           : glm::vec2{0, -d};
    // Centred on the screen: at a width of 1000, a swipe to the left runs from x 675 to x 325.
    Drag(c - delta / 2.0f, c + delta / 2.0f, seconds);
}

void GameHarness::Key(KeyCode key) {
    Input::InjectKeyDown(key);
    // A frame runs between down and up, so the game sees the key held for one frame before it is
    // let go.
    Engine::Step();
    Input::InjectKeyUp(key);
    Engine::Step();
}

bool GameHarness::LogContains(std::string_view fragment) const { return Log::Contains(fragment); }
int GameHarness::LogCount(std::string_view fragment) const { return Log::Count(fragment); }

std::vector<std::string> GameHarness::LogLines() const {
    std::vector<std::string> out;
    for (const auto& l : Log::Lines()) out.push_back(l.text);
    return out;
}

std::vector<std::string> GameHarness::FilesWritten() const {
    std::vector<std::string> out;
    std::error_code ec;
    // Subfolders are not entered, and a folder that cannot be opened gives an empty list instead
    // of an exception.
    for (const auto& e : fs::directory_iterator(dataDir, ec))
        if (e.is_regular_file()) out.push_back(e.path().filename().string());
    // Directory order is unspecified, so the names are sorted to let tests compare whole lists.
    std::sort(out.begin(), out.end());
    return out;
}

int GameHarness::PrefInt(const std::string& key, int fallback) const { return Prefs::GetInt(key, fallback); }
std::string GameHarness::PrefString(const std::string& key, const std::string& fallback) const {
    return Prefs::GetString(key, fallback);
}
size_t GameHarness::HapticCount() const { return Haptics::Requests().size(); }
int GameHarness::SoundCount(const std::string& clipName) const { return Audio::CountPlayed(clipName); }
bool GameHarness::Screenshot(const std::string& path) const { return Renderer::SaveScreenshot(path); }
std::vector<uint8_t> GameHarness::Pixels(int& width, int& height) const { return Renderer::ReadPixels(width, height); }

Zeph::SimulatedJavaSide& GameHarness::Android() const {
    // Casting to a reference throws std::bad_cast if a test has installed some other kind of
    // JavaSide.
    return dynamic_cast<Zeph::SimulatedJavaSide&>(Zeph::JavaSide::Current());
}

std::vector<std::string> GameHarness::AndroidCalls() const {
    std::vector<std::string> out;
    for (const auto& c : Android().Calls()) out.push_back(c.function);
    return out;
}
