#include <filesystem>
#include <fstream>

#include <gtest/gtest.h>

#include "app/GameApp.h"
#include "engine/core/Engine.h"
#include "tests/support/GameHarness.h"

namespace fs = std::filesystem;

namespace {

// Width and height from a PNG's IHDR chunk, plus its bit depth, colour type and interlace byte.
struct PngHeader {
    uint32_t width = 0, height = 0;
    int bitDepth = 0, colorType = 0, interlace = -1;
};

PngHeader ReadPngHeader(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    unsigned char b[33] = {};
    in.read(reinterpret_cast<char*>(b), sizeof b);
    PngHeader h;
    if (in.gcount() != sizeof b || b[1] != 'P' || b[2] != 'N' || b[3] != 'G') return h;
    auto be = [&](int i) { return uint32_t(b[i]) << 24 | uint32_t(b[i + 1]) << 16 | uint32_t(b[i + 2]) << 8 | b[i + 3]; };
    h.width = be(16);
    h.height = be(20);
    h.bitDepth = b[24];
    h.colorType = b[25];
    h.interlace = b[28];
    return h;
}

}  // namespace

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
    EXPECT_EQ(GameApp::Run(Options::Parse({"--seconds", "soon"})), 2);
    EXPECT_EQ(GameApp::Run(Options::Parse({"--help"})), 0);
}
