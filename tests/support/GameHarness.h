#pragma once
// Boots the game headless for a test: a fresh temp data folder, the real configuration asset, the
// game's scenes registered. Tests play through it as a player would: advance the clock, tap and drag
// at nodes (through their UI rectangle or collider, the way a finger lands), press keys, then read
// back nodes, log lines, prefs, haptics, sounds, files and pixels.
#include <filesystem>
#include <functional>
#include <glm/vec2.hpp>
#include <string>
#include <string_view>
#include <vector>

#include "engine/platform/KeyCode.h"

namespace engine {
class Node;
}
namespace Zeph {
class SimulatedJavaSide;
}

enum class SwipeDirection { Left, Right, Up, Down };

class GameHarness {
public:
    GameHarness();   // resets the engine, points the data folder at a new temp folder, registers the content
    ~GameHarness();  // resets the engine and removes the temp folder
    GameHarness(const GameHarness&) = delete;
    GameHarness& operator=(const GameHarness&) = delete;

    // Starting
    void Boot();                              // where a player starts: the loading scene, then "Main"
    void LoadScene(std::string_view name);    // now, outside a frame
    bool BootToMain(double maxSeconds = 10);  // Boot, then advance until "Main" is active
    void Restart();  // as after the process ended: a fresh engine and Android side, same data folder

    // Time
    void Advance(double seconds);
    void Frames(int count);
    bool AdvanceUntil(const std::function<bool()>& done, double maxSeconds);  // false on time-out

    // Finding
    engine::Node* Find(std::string_view name) const;  // active nodes, by name or path
    engine::Node* FindIncludingInactive(std::string_view name) const;
    std::string ActiveSceneName() const;

    // Touch, the way a finger would
    glm::vec2 ScreenPointOf(const engine::Node& node) const;  // its UI rect's centre, else its collider's or sprite's
    bool Tap(std::string_view nodeName);                      // false when no such active node
    void TapAt(glm::vec2 screen);
    void Press(glm::vec2 screen);    // down, one frame
    void MoveTo(glm::vec2 screen);   // move, one frame
    void Release(glm::vec2 screen);  // up, one frame
    void Drag(glm::vec2 from, glm::vec2 to, double seconds = 0.3);
    bool DragNodeTo(std::string_view nodeName, glm::vec2 to, double seconds = 0.3);
    void Swipe(SwipeDirection direction, double seconds = 0.15);
    void Key(engine::KeyCode key);  // down one frame, then up

    // Reading back
    bool LogContains(std::string_view fragment) const;
    int LogCount(std::string_view fragment) const;
    std::vector<std::string> LogLines() const;
    const std::filesystem::path& DataDir() const { return dataDir; }
    std::vector<std::string> FilesWritten() const;  // file names in the data folder, sorted
    int PrefInt(const std::string& key, int fallback = 0) const;
    std::string PrefString(const std::string& key, const std::string& fallback = "") const;
    Zeph::SimulatedJavaSide& Android() const;       // the simulated Android side: calls made, scripting
    std::vector<std::string> AndroidCalls() const;  // the function names called, in order
    size_t HapticCount() const;
    int SoundCount(const std::string& clipName) const;
    bool Screenshot(const std::string& path) const;
    std::vector<uint8_t> Pixels(int& width, int& height) const;  // RGBA, top row first

private:
    std::filesystem::path dataDir;
};
