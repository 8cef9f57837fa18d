/*
 * Runs the whole game in the test process through Options::Parse and GameApp::Run, then judges a
 * run by its exit code and by what it leaves behind: the prefs file, a screenshot or log lines.
 * Runs that write something get the folder of a fresh GameHarness, so no test reads another's
 * leftovers. A hook added before Run acts inside its frames, which is how the first test changes
 * prefs and asks to quit.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "app/GameApp.h"
#include "engine/core/Engine.h"
#include "engine/core/Node.h"
#include "engine/core/SceneManager.h"
#include "engine/core/common/Log.h"
#include "engine/platform/storage/Prefs.h"
#include "engine/render/frame/Display.h"
#include "tests/support/GameHarness.h"

namespace fs = std::filesystem;

namespace {

// Width and height from a PNG's IHDR chunk, plus its bit depth, colour type and interlace byte.
struct PngHeader {
    uint32_t width = 0, height = 0;
    int bitDepth = 0, colorType = 0, interlace = -1;
};

// Reads the first 33 bytes: the 8-byte signature, then the IHDR chunk with its length, type, 13
// data bytes and checksum. A short file or a wrong signature gives the default header, whose zero
// sizes and interlace -1 fail the caller's checks.
PngHeader ReadPngHeader(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    unsigned char b[33] = {};
    in.read(reinterpret_cast<char*>(b), sizeof b);
    PngHeader h;
    if (in.gcount() != sizeof b || b[1] != 'P' || b[2] != 'N' || b[3] != 'G') return h;
    // PNG stores its integers with the high byte first: 00 00 04 38 gives 4 * 256 + 56 = 1080.
    auto be = [&](int i) {
        return uint32_t(b[i]) << 24 | uint32_t(b[i + 1]) << 16 | uint32_t(b[i + 2]) << 8 | b[i + 3];
    };
    h.width = be(16);
    h.height = be(20);
    h.bitDepth = b[24];
    h.colorType = b[25];
    h.interlace = b[28];
    return h;
}

// Sets a pref as its scene is torn down, after the last frame and the quit listeners.
class SetsAPrefWhenDestroyed : public engine::Behaviour {
public:
    void OnDestroy() override { engine::Prefs::SetString("TornDown", "yes"); }
};

}  // namespace

TEST(GameApp, TheLastChangesOfARunAreOnDiskWhenItEnds) {
    struct Case {
        const char* end;
        bool askToQuit;  // as SIGTERM, SIGINT and closing the window do
    };
    for (const auto& c : {Case{"by its clock", false}, Case{"asked to quit", true}}) {
        SCOPED_TRACE(c.end);
        GameHarness harness;
        int frames = 0;
        // The pref changes on every frame, the last one included, so a save made before the final
        // frame would leave a smaller number on disk.
        auto hook = engine::Engine::AddHook(engine::EnginePhase::Update, [&] {
            engine::Prefs::SetInt("Frame", ++frames);
            if (frames == 1) {
                auto* probe = engine::Node::Create("tear-down probe");
                probe->AddComponent<SetsAPrefWhenDestroyed>();
                engine::SceneManager::DontDestroyOnLoad(probe);  // torn down only at the run's end
            }
            // Frame 90 comes long before the 100 seconds on the clock are over, so only the
            // request can end this run.
            if (c.askToQuit && frames == 90) engine::Display::SetQuitRequested(true);
        });
        auto o = Options::Parse(
            {"--headless", "--seconds", c.askToQuit ? "100" : "2", "--data-dir", harness.DataDir().string()});
        const int code = GameApp::Run(o);
        // The hook refers to locals of this pass, so it goes before they do.
        hook.Release();
        EXPECT_EQ(code, 0);
        // A headless second is 60 frames, so 2 seconds make 120. A request made during frame 90
        // lets no further Update run.
        EXPECT_EQ(frames, c.askToQuit ? 90 : 120);
        std::ifstream in(harness.DataDir() / "prefs.json");
        auto prefs = nlohmann::json::parse(in, nullptr, false);
        EXPECT_EQ(prefs.value("Frame", 0), frames);
        EXPECT_EQ(prefs.value("TornDown", ""), "yes");
    }
}

TEST(GameApp, HeadlessRunWritesAScreenshotOfTheRightShape) {
    GameHarness harness;  // temp data folder and a clean engine
    fs::path shot = harness.DataDir() / "shot.png";
    auto o = Options::Parse({"--headless", "--seconds", "1", "--screenshot", shot.string(), "--data-dir",
                             harness.DataDir().string(), "--seed", "7"});
    ASSERT_EQ(GameApp::Run(o), 0);
    PngHeader h = ReadPngHeader(shot);
    EXPECT_EQ(h.width, 1080u);
    EXPECT_EQ(h.height, 1920u);
    EXPECT_EQ(h.bitDepth, 8);
    EXPECT_TRUE(h.colorType == 2 || h.colorType == 6) << h.colorType;  // RGB or RGBA
    EXPECT_EQ(h.interlace, 0);
}

TEST(GameApp, BadCommandLineExitsWithUsageError) {
    // A value that cannot be parsed ends the run with 2, while asking for help is a success with
    // 0.
    EXPECT_EQ(GameApp::Run(Options::Parse({"--seconds", "soon"})), 2);
    EXPECT_EQ(GameApp::Run(Options::Parse({"--help"})), 0);
}

TEST(GameApp, CheckConfigChecksAllFourFiles) {
    struct Case {
        const char* file;
        const char* text;  // replaces the shipped file; null keeps every file as shipped
        const char* line;
    };
    const Case cases[] = {
        {nullptr, nullptr, "check-config: the configuration is sound"},
        {"mygameconfig.json", R"({"configs": "x"})",
         "check-config: mygameconfig.json: \"configs\" is missing or not an array"},
        {"mygameconfig.json", R"({"configs": [{"channel": "def", "iap": "yes"}]})", "configs[0].iap: expected boolean"},
        {"android_side.json", R"({"adsReadyAfter": "soon"})",
         "check-config: android_side.json: \"adsReadyAfter\" is \"soon\""},
        {"GameConfig.xml", "<root><halvora>", "check-config: GameConfig.xml: cannot be parsed"},
        {"GameConfig.json", R"({"Game": 1})", "check-config: GameConfig.json: "},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.file ? c.file : "as shipped");
        GameHarness harness;
        fs::path assets = harness.DataDir() / "assets";
        // Works on a copy, since a case overwrites a file and the shipped assets must stay as they
        // are.
        fs::copy(GAME_SOURCE_ASSETS, assets, fs::copy_options::recursive);
        // The temporary stream closes at the end of the statement, so the text is on disk before
        // Run reads it.
        if (c.file) std::ofstream(assets / c.file, std::ios::trunc) << c.text;
        int code = GameApp::Run(Options::Parse({"--check-config", "--assets", assets.string()}));
        EXPECT_EQ(code, c.file ? 1 : 0);
        EXPECT_TRUE(harness.LogContains(c.line));
    }
}

TEST(GameApp, BridgeSendReachesEveryManagerInTheOrderGiven) {
    GameHarness harness;
    const std::string longName(40000, 'x');  // once overflowed the stack while its log line was masked
    auto o = Options::Parse({"--headless", "--seconds", "1", "--data-dir", harness.DataDir().string(), "--bridge-send",
                             "CoreManager", "PushCallBack", "{\"adName\":\"" + longName + "\"}", "--bridge-send",
                             "PayManager", "PayCheckCallBack", "7#Paycancel#gems", "--bridge-send", "SocialManager",
                             "LoginCallBack", "false#"});
    ASSERT_EQ(GameApp::Run(o), 0);
    EXPECT_TRUE(harness.LogContains("PayCheckCallBack param = 7#Paycancel#gems"));
    EXPECT_FALSE(harness.LogContains("; dropped"));
    std::vector<std::string> order;
    // Keeps the object name between the 13-character prefix and the first dot: a dot at 23 gives
    // 23 - 13 = 10 characters, PayManager.
    for (const auto& line : engine::Log::Lines())
        if (line.text.rfind("bridge-send: ", 0) == 0) order.push_back(line.text.substr(13, line.text.find('.') - 13));
    EXPECT_EQ(order, (std::vector<std::string>{"CoreManager", "PayManager", "SocialManager"}));
}
