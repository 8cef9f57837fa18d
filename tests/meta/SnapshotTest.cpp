// The two snapshot files of an environment: the raw file byte for byte (size, bottom row first), the
// PNG upright, both read back; a raw file of the wrong size is ignored; a write that fails at any step
// is reported, leaves the files as they were and keeps the picture that was taken.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>

#include "engine/core/Engine.h"
#include "engine/core/common/Log.h"
#include "engine/platform/storage/FileOps.h"
#include "engine/platform/storage/Prefs.h"
#include "engine/render/Sprite.h"
#include "engine/render/pixels/ImageIO.h"
#include "levelflow/level/LevelManager.h"
#include "meta/EnvironmentCapturer.h"
#include "meta/EnvironmentSaver.h"
#include "meta/SnapshotFiles.h"
#include "tests/support/GameHarness.h"

namespace {

constexpr int W = 754, H = 810;

// Row y (from the top) carries y in red and green, the column in blue: every row differs.
std::vector<uint8_t> Picture(uint8_t salt = 0) {
    std::vector<uint8_t> rgb(static_cast<size_t>(W) * H * 3);
    for (int y = 0; y < H; ++y)
        for (int x = 0; x < W; ++x) {
            size_t i = (static_cast<size_t>(y) * W + x) * 3;
            rgb[i] = static_cast<uint8_t>(y % 256);
            rgb[i + 1] = static_cast<uint8_t>(y / 256 + salt);
            rgb[i + 2] = static_cast<uint8_t>(x % 256);
        }
    return rgb;
}

std::vector<uint8_t> FileBytes(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Fails one step of the saves of the files whose path holds `fragment`; everything else is real.
enum class Step { Open, Write, Sync, Rename };
class FailingOps : public engine::FileOps {
public:
    FailingOps(Step step, std::string fragment) : step(step), fragment(std::move(fragment)) {}
    int Open(const std::string& p) override {
        bool ours = p.find(fragment) != std::string::npos;
        if (ours && step == Step::Open) return -1;
        int fd = FileOps::Open(p);
        if (ours) failing.insert(fd);
        return fd;
    }
    bool Write(int fd, const void* data, size_t size) override {
        if (!failing.contains(fd) || step != Step::Write) return FileOps::Write(fd, data, size);
        FileOps::Write(fd, data, size / 2);
        return false;
    }
    bool Sync(int fd) override { return !(failing.contains(fd) && step == Step::Sync) && FileOps::Sync(fd); }
    bool Close(int fd) override {
        failing.erase(fd);
        return FileOps::Close(fd);
    }
    bool Rename(const std::string& a, const std::string& b) override {
        return !(b.find(fragment) != std::string::npos && step == Step::Rename) && FileOps::Rename(a, b);
    }
    Step step;
    std::string fragment;
    std::set<int> failing;
};

class Snapshot : public ::testing::Test {
protected:
    void TearDown() override { engine::FileOps::SetForTests(nullptr); }
    std::filesystem::path Raw(const char* name) const { return harness.DataDir() / (std::string(name) + ".png"); }
    std::filesystem::path Png(const char* name) const {
        return harness.DataDir() / ("RQ" + std::string(name) + ".png");
    }
    GameHarness harness;
};

TEST_F(Snapshot, TheRawFileIsBottomRowFirstAndThePngIsUpright) {
    auto picture = Picture();
    ASSERT_TRUE(SnapshotFiles::Write(eEnvironments::PromNight, picture));

    auto raw = FileBytes(Raw("PromNight"));
    ASSERT_EQ(raw.size(), 1832220u);
    const size_t row = 754 * 3;  // 2,262 bytes
    for (int y = 0; y < H; ++y)  // raw row r is the picture's row H - 1 - r
        ASSERT_TRUE(std::equal(raw.begin() + static_cast<long>(row * y), raw.begin() + static_cast<long>(row * (y + 1)),
                               picture.begin() + static_cast<long>(row * (H - 1 - y))))
            << "raw row " << y;

    auto png = engine::ImageIO::ReadPng(Png("PromNight").string());
    ASSERT_TRUE(png);
    ASSERT_EQ(png->width, W);
    ASSERT_EQ(png->height, H);
    EXPECT_EQ(engine::ImageIO::RgbaToRgb(png->pixels), picture);

    // Read back into a picture object: upright again.
    auto texture = SnapshotFiles::ReadRaw(eEnvironments::PromNight);
    ASSERT_TRUE(texture);
    EXPECT_EQ(engine::ImageIO::RgbaToRgb(texture->Pixels()), picture);
}

TEST_F(Snapshot, ARawFileOfAnyOtherSizeKeepsThePlaceholder) {
    for (size_t size : {size_t{0}, size_t{1832219}, size_t{1832221}, size_t{754 * 3}}) {
        {
            std::ofstream out(Raw("Cafe"), std::ios::binary | std::ios::trunc);
            std::vector<char> bytes(size, 7);
            out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        }
        engine::Log::Clear();
        EXPECT_EQ(SnapshotFiles::ReadRaw(eEnvironments::Cafe), nullptr) << size;
        EXPECT_TRUE(engine::Log::Contains("not 1832220: the placeholder stays")) << size;
    }
    std::filesystem::remove(Raw("Cafe"));
    EXPECT_EQ(SnapshotFiles::ReadRaw(eEnvironments::Cafe), nullptr);  // missing: no error either
}

TEST_F(Snapshot, AFailedWriteIsReportedAndLeavesTheEarlierFilesWhole) {
    harness.LoadScene("Main");
    auto* capturer = EnvironmentCapturer::Instance();
    ASSERT_NE(capturer, nullptr);
    auto stale = Picture(100);
    // The raw file's save failing at each step, and the PNG's failing before anything is renamed.
    const struct {
        Step step;
        const char* file;
        const char* line;
    } cases[] = {{Step::Open, "/College", "failed at open"},  {Step::Write, "/College", "failed at write"},
                 {Step::Sync, "/College", "failed at fsync"}, {Step::Rename, "/College", "failed at rename"},
                 {Step::Open, "RQCollege", "failed at open"}, {Step::Write, "RQCollege", "failed at write"},
                 {Step::Sync, "RQCollege", "failed at fsync"}};
    for (const auto& c : cases) {
        engine::FileOps::SetForTests(nullptr);
        ASSERT_TRUE(SnapshotFiles::Write(eEnvironments::College, stale));
        auto rawBefore = FileBytes(Raw("College"));
        auto pngBefore = FileBytes(Png("College"));
        engine::FileOps::SetForTests(std::make_unique<FailingOps>(c.step, c.file));
        engine::Log::Clear();
        int calls = 0;
        bool written = true;
        capturer->SaveTexturePNG([&](bool ok) {
            ++calls;
            written = ok;
        });
        harness.Frames(4);
        EXPECT_EQ(calls, 1) << c.line;
        EXPECT_FALSE(written) << c.line;
        EXPECT_TRUE(engine::Log::Contains(c.line)) << c.line;
        EXPECT_EQ(FileBytes(Raw("College")), rawBefore) << c.line;
        EXPECT_EQ(FileBytes(Png("College")), pngBefore) << c.line;
        EXPECT_FALSE(std::filesystem::exists(Raw("College").string() + ".tmp")) << c.line;
        EXPECT_FALSE(std::filesystem::exists(Png("College").string() + ".tmp")) << c.line;
        ASSERT_TRUE(capturer->LastPicture()) << c.line;  // the picture taken is still at hand
        EXPECT_NE(engine::ImageIO::RgbaToRgb(capturer->LastPicture()->Pixels()), stale) << c.line;
    }
}

TEST_F(Snapshot, TheLevelsPictureShowsWhatWasTakenWhenTheFilesCouldNotBeWritten) {
    engine::Prefs::SetInt("HighScoreLevel", 2);
    harness.LoadScene("Main");
    auto* level = LevelManager::Instance();
    level->ActiveEnvironmentType = eEnvironments::Cafe;
    level->Init();
    harness.Key(engine::KeyCode::T);  // the dressing: on to the environment
    ASSERT_TRUE(harness.AdvanceUntil([&] { return level->ActiveEnvironment() != nullptr; }, 5));
    ASSERT_TRUE(SnapshotFiles::Write(eEnvironments::Cafe, Picture(100)));  // an older picture on disk
    engine::FileOps::SetForTests(std::make_unique<FailingOps>(Step::Rename, "Cafe"));
    level->Capture();
    harness.Frames(4);
    auto* saver = dynamic_cast<EnvironmentSaver*>(level->CurrentEnvironmentSaver());
    ASSERT_NE(saver, nullptr);
    ASSERT_TRUE(saver->HasSnapshot());
    auto shown = saver->_background->GetSprite()->GetTexture();
    EXPECT_EQ(shown, EnvironmentCapturer::Instance()->LastPicture());  // not the older file
}

}  // namespace
