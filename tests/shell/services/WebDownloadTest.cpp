#include <sys/stat.h>

#include <fstream>
#include <sstream>
#include <thread>

#include "engine/core/Engine.h"
#include "engine/core/common/Log.h"
#include "shell/services/WebDownload.h"
#include "tests/shell/ShellFixture.h"
#include "tests/shell/services/LoopbackServer.h"

using Kesh::WebDownload;
using Mode = LoopbackServer::FileMode;

class WebDownloadTest : public ShellTest {
protected:
    // Frames until the downloader finished or failed; the transfer itself runs on real threads.
    bool Settle(const std::string& path, double seconds = 10) {
        const auto until = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
        while (std::chrono::steady_clock::now() < until) {
            auto d = WebDownload::inst()->GetDownloader(path);
            if (!d || d->isDone || d->failed) return true;
            engine::Engine::Step();
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return false;
    }
    static std::string Read(const std::filesystem::path& p) {
        std::ifstream in(p, std::ios::binary);
        std::stringstream s;
        s << in.rdbuf();
        return s.str();
    }
    static void Write(const std::filesystem::path& p, const std::string& bytes) {
        std::ofstream(p, std::ios::binary) << bytes;
    }
    std::string Target() const { return (dataDir / "dl" / "file.bin").string(); }

    LoopbackServer server;
    int callbacks = 0;
};

TEST_F(WebDownloadTest, AWholeFileArrivesByteForByteAndIsPutInPlace) {
    WebDownload::inst()->Download(server.Url("/file"), Target(), [this] { ++callbacks; });
    ASSERT_TRUE(Settle(Target()));
    auto d = WebDownload::inst()->GetDownloader(Target());
    EXPECT_TRUE(d->isDone);
    EXPECT_FLOAT_EQ(d->progress, 1.0f);
    EXPECT_EQ(callbacks, 1);
    EXPECT_EQ(server.LastRange(), "bytes=0-100000");
    EXPECT_EQ(Read(Target()), server.file);
    EXPECT_FALSE(std::filesystem::exists(Target() + ".part"));

    WebDownload::inst()->Download(server.Url("/file"), Target(), [this] { ++callbacks; });  // registered already
    EXPECT_TRUE(engine::Log::Contains("WARN: 正在下载文件：" + Target()));
    WebDownload::inst()->Download(" ", Target() + "2", {});
    EXPECT_TRUE(engine::Log::Contains("ERROR: 无效的地址：" + Target() + "2 from  "));
    EXPECT_EQ(callbacks, 1);
}

TEST_F(WebDownloadTest, ACutDownloadResumesAfterARestartFromWhatItHad) {
    server.SetFileMode(Mode::CutAfter, 40000);
    WebDownload::inst()->Download(server.Url("/file"), Target(), [this] { ++callbacks; });
    ASSERT_TRUE(Settle(Target()));
    EXPECT_FALSE(WebDownload::inst()->GetDownloader(Target())->isDone);
    EXPECT_EQ(callbacks, 0);
    EXPECT_FALSE(std::filesystem::exists(Target()));
    const std::string partial = Read(Target() + ".part");
    ASSERT_GT(partial.size(), 0u);
    ASSERT_LE(partial.size(), 40000u);
    EXPECT_EQ(partial, server.file.substr(0, partial.size()));

    engine::Engine::ResetForTests();  // as after a restart: a new downloader singleton
    server.SetFileMode(Mode::Whole);
    WebDownload::inst()->Download(server.Url("/file"), Target(), [this] { ++callbacks; });
    ASSERT_TRUE(Settle(Target()));
    EXPECT_EQ(server.LastRange(), "bytes=" + std::to_string(partial.size()) + "-100000");
    EXPECT_EQ(callbacks, 1);
    EXPECT_EQ(Read(Target()), server.file);
}

TEST_F(WebDownloadTest, WhatIsOnDiskDecidesWhereTheDownloadStarts) {
    struct Case {
        const char* name;
        Mode mode;
        std::string part;   // left by an earlier run
        bool finishedFile;  // the target is there already, at its full size
        int expectedGets;
    } cases[] = {
        {"a server ignoring Range sends it all again", Mode::IgnoreRange, std::string(30000, 'z'), false, 1},
        {"a partial file longer than the total starts over", Mode::Whole, std::string(100001, 'z'), false, 1},
        {"a complete file needs no GET", Mode::Whole, "", true, 0},
    };
    for (const auto& c : cases) {
        engine::Engine::ResetForTests();
        std::filesystem::remove_all(dataDir / "dl");
        std::filesystem::create_directories(dataDir / "dl");
        if (!c.part.empty()) Write(Target() + ".part", c.part);
        if (c.finishedFile) Write(Target(), server.file);
        server.SetFileMode(c.mode);
        const int getsBefore = server.Gets();
        callbacks = 0;
        WebDownload::inst()->Download(server.Url("/file"), Target(), [this] { ++callbacks; });
        ASSERT_TRUE(Settle(Target())) << c.name;
        EXPECT_EQ(callbacks, 1) << c.name;
        EXPECT_EQ(server.Gets() - getsBefore, c.expectedGets) << c.name;
        EXPECT_EQ(Read(Target()), server.file) << c.name;
    }
}

TEST_F(WebDownloadTest, AMissingFileOrMoreBytesThanAnnouncedFailWithoutAFileOrACallback) {
    server.SetFileMode(Mode::Missing);
    WebDownload::inst()->Download(server.Url("/file"), Target(), [this] { ++callbacks; });
    ASSERT_TRUE(Settle(Target()));
    auto d = WebDownload::inst()->GetDownloader(Target());
    EXPECT_TRUE(d->failed);
    EXPECT_FALSE(d->isDone);
    EXPECT_EQ(server.Gets(), 0);
    EXPECT_FALSE(std::filesystem::exists(Target() + ".part"));

    server.SetFileMode(Mode::Grown);
    const std::string other = Target() + ".2";
    WebDownload::inst()->Download(server.Url("/file"), other, [this] { ++callbacks; });
    ASSERT_TRUE(Settle(other));
    EXPECT_TRUE(WebDownload::inst()->GetDownloader(other)->failed);
    EXPECT_FALSE(std::filesystem::exists(other));
    EXPECT_LE(std::filesystem::file_size(other + ".part"), 50000u);
    EXPECT_EQ(callbacks, 0);
}
