/*
 * Checks that saved preferences survive reloads, damaged files and failed saves, and that the data
 * and asset folders are found. The prefs tests work on a prefs.json in a temporary folder: they
 * write it directly or through the setters, then call Prefs::Reload so that later reads come from
 * disk and not from memory. FailingOps stands in for the file operations and breaks one chosen
 * step of a save. Files the store can't use are renamed aside, not deleted, and the tests look for
 * those copies.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <nlohmann/json.hpp>
#include <vector>

#include "TempFolder.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/platform/AtomicFile.h"
#include "engine/platform/FileOps.h"
#include "engine/platform/Paths.h"
#include "engine/platform/Prefs.h"

using namespace engine;
namespace fs = std::filesystem;

namespace {

// In the order a save performs them. The order matters to the failure test: only SyncFolder comes
// after the new file has replaced the old one.
enum class Step { Open, Write, Sync, Close, Rename, SyncFolder };

// The real operations, except that one step fails (a write fails halfway, as a full disk would).
class FailingOps : public FileOps {
public:
    explicit FailingOps(Step step) : step(step) {}
    // -1 reports a failed open, as open(2) does; nothing is created in that case.
    int Open(const std::string& p) override { return step == Step::Open ? -1 : FileOps::Open(p); }
    bool Write(int fd, const void* data, size_t size) override {
        if (step != Step::Write) return FileOps::Write(fd, data, size);
        // Really writes the first half, so the temp file holds a cut-off document that must never
        // take the place of the real one.
        FileOps::Write(fd, data, size / 2);
        return false;
    }
    bool Sync(int fd) override { return step != Step::Sync && FileOps::Sync(fd); }
    bool Close(int fd) override {
        const bool closed = FileOps::Close(fd);  // the descriptor is released either way, as close(2) does
        return step != Step::Close && closed;
    }
    bool Rename(const std::string& a, const std::string& b) override {
        // The && skips the real rename when this step is the one to fail, so the old file stays in
        // place.
        return step != Step::Rename && FileOps::Rename(a, b);
    }
    bool SyncFolder(const std::string& f) override { return step != Step::SyncFolder && FileOps::SyncFolder(f); }
    Step step;
};

class PrefsTest : public ::testing::Test {
protected:
    void SetUp() override {
        Engine::ResetForTests();
        // Many of these tests cause errors on purpose. Echo is off to keep the output readable,
        // while Log::Contains can still find the messages.
        Log::SetEcho(false);
        Log::Clear();
        Paths::SetPersistentDataPath(folder.path);
        // Has to follow the path change: values held from another folder are dropped, and the next
        // read uses this one.
        Prefs::Reload();
    }
    void TearDown() override {
        // Passing null puts the real operations back, in case a test stopped early with the
        // failing ones installed.
        FileOps::SetForTests(nullptr);
        Paths::ResetForTests();
        Prefs::Reload();
        Log::SetEcho(true);
    }
    std::string PrefsFile() const { return folder / "prefs.json"; }
    TempFolder folder;
};

TEST_F(PrefsTest, ValuesSurviveAReloadWithTheirTypes) {
    EXPECT_FALSE(Prefs::HasKey("level"));  // no file yet: empty
    EXPECT_EQ(Prefs::GetInt("level", 7), 7);
    EXPECT_TRUE(Prefs::SetInt("level", -12));
    EXPECT_TRUE(Prefs::SetFloat("volume", 0.1f));
    // Quotes, a newline and non-ASCII text all have to pass through JSON escaping and come back
    // unchanged.
    EXPECT_TRUE(Prefs::SetString("name", "小美 \"quoted\"\n"));
    EXPECT_TRUE(Prefs::SetInt("gone", 1));
    EXPECT_TRUE(Prefs::DeleteKey("gone"));
    EXPECT_TRUE(Prefs::SetFloat("swapped", 2.0f));
    EXPECT_TRUE(Prefs::SetInt("swapped", 3));  // another type replaces the value
    // JSON has no way to write NaN, so the value is refused and, as checked after the reload, no
    // key is created.
    EXPECT_FALSE(Prefs::SetFloat("bad", std::numeric_limits<float>::quiet_NaN()));

    Prefs::Reload();
    EXPECT_EQ(Prefs::GetInt("level"), -12);
    // An exact comparison is intended: the float must be written with enough digits to read back
    // as the same value.
    EXPECT_EQ(Prefs::GetFloat("volume"), 0.1f);
    EXPECT_EQ(Prefs::GetString("name"), "小美 \"quoted\"\n");
    EXPECT_FALSE(Prefs::HasKey("gone"));
    EXPECT_FALSE(Prefs::HasKey("bad"));
    EXPECT_EQ(Prefs::GetInt("swapped"), 3);
    EXPECT_EQ(Prefs::GetFloat("swapped", -1.0f), -1.0f);  // read as the wrong type: the default
    EXPECT_EQ(Prefs::GetString("level", "x"), "x");

    EXPECT_TRUE(Prefs::DeleteAll());
    Prefs::Reload();
    EXPECT_FALSE(Prefs::HasKey("level"));
}

TEST_F(PrefsTest, ACorruptFileIsKeptAsideAndTheStoreStartsEmpty) {
    // A cut-off object, valid JSON that isn't an object, an empty file, and bytes that aren't JSON
    // at all. Each must be treated as corrupt.
    for (std::string bad : {"{\"level\": 3,", "[1, 2, 3]", "", "\x89PNG garbage"}) {
        SCOPED_TRACE(bad);
        // Starts each round with an empty folder, so that the copy kept aside is again number 1.
        fs::remove_all(folder.path);
        fs::create_directories(folder.path);
        TempFolder::WriteFile(PrefsFile(), bad);
        Prefs::Reload();
        // The log is cleared after Reload and the message is still found below, because the file
        // is read on the first access, here HasKey, and not by Reload itself.
        Log::Clear();
        EXPECT_FALSE(Prefs::HasKey("level"));
        EXPECT_TRUE(Log::Contains("kept aside as " + PrefsFile() + ".corrupt-1"));
        EXPECT_EQ(TempFolder::ReadFile(PrefsFile() + ".corrupt-1"), bad);
        EXPECT_FALSE(fs::exists(PrefsFile()));
        EXPECT_TRUE(Prefs::SetInt("level", 4));  // the store works on, with a fresh file
    }
    // A second corrupt file does not replace the first one kept aside.
    TempFolder::WriteFile(PrefsFile(), "nope");
    // The last round left garbage as .corrupt-1 in this folder, so the new bad file must take the
    // next free number.
    Prefs::Reload();
    EXPECT_FALSE(Prefs::HasKey("level"));
    EXPECT_EQ(TempFolder::ReadFile(PrefsFile() + ".corrupt-1"), "\x89PNG garbage");
    EXPECT_EQ(TempFolder::ReadFile(PrefsFile() + ".corrupt-2"), "nope");
}

TEST_F(PrefsTest, AFailedSaveAtAnyStepKeepsTheOldOrTheNewFileWhole) {
    struct Case {
        Step step;
        const char* logged;
        int reloadedLevel;  // 1: the old file, 2: the new one
    };
    // Up to and including the rename, a failure leaves the old file untouched. When the folder
    // sync fails the rename is already done, so the reload sees the new value although the save
    // reported failure.
    std::vector<Case> cases = {
        {Step::Open, "failed at open", 1},
        {Step::Write, "failed at write", 1},
        {Step::Sync, "failed at fsync", 1},
        {Step::Close, "failed at close", 1},  // a close error can be a delayed write error
        {Step::Rename, "failed at rename", 1},
        {Step::SyncFolder, "failed at folder fsync", 2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.logged);
        // Without the file the store starts empty, so the values 1 and "old" are written afresh
        // with working operations.
        fs::remove(PrefsFile());
        Prefs::Reload();
        ASSERT_TRUE(Prefs::SetInt("level", 1));
        ASSERT_TRUE(Prefs::SetString("name", "old"));
        Log::Clear();

        FileOps::SetForTests(std::make_unique<FailingOps>(c.step));
        EXPECT_FALSE(Prefs::SetInt("level", 2));  // reported to the caller
        EXPECT_TRUE(Log::Contains(c.logged));
        // A failed save doesn't roll back memory: the running game goes on with 2 even where the
        // disk still says 1.
        EXPECT_EQ(Prefs::GetInt("level"), 2);  // memory keeps the new value
        FileOps::SetForTests(nullptr);

        // The temp file has to be gone after a failure at any step, including a failed rename.
        EXPECT_FALSE(fs::exists(AtomicFile::TempPath(PrefsFile())));
        Prefs::Reload();
        EXPECT_EQ(Prefs::GetInt("level"), c.reloadedLevel);
        EXPECT_EQ(Prefs::GetString("name"), "old");  // never less than the old values

        // The next save that works writes everything.
        Prefs::SetInt("level", 2);
        Prefs::Reload();
        EXPECT_EQ(Prefs::GetInt("level"), 2);
    }
}

TEST_F(PrefsTest, TheTempFileOfAnUnfinishedSaveIsRemovedAtLoad) {
    TempFolder::WriteFile(PrefsFile(), R"({"level": 5})");
    TempFolder::WriteFile(AtomicFile::TempPath(PrefsFile()), R"({"level": 6, "na)");  // a crash mid-write
    Prefs::Reload();
    EXPECT_EQ(Prefs::GetInt("level"), 5);
    EXPECT_FALSE(fs::exists(AtomicFile::TempPath(PrefsFile())));
    EXPECT_TRUE(Log::Contains("left by a save that did not finish"));
}

TEST_F(PrefsTest, AFolderWhereTheTempFileGoesIsMovedAsideAndSavesWork) {
    // A folder with something in it can't simply be overwritten or removed like a stale temp file,
    // so it must be moved out of the way with its contents.
    fs::create_directories(AtomicFile::TempPath(PrefsFile()) + "/inside");
    Prefs::Reload();
    EXPECT_TRUE(Prefs::SetInt("level", 2));
    EXPECT_TRUE(fs::is_directory(AtomicFile::TempPath(PrefsFile()) + ".aside-1/inside"));
    Prefs::Reload();
    EXPECT_EQ(Prefs::GetInt("level"), 2);
}

TEST_F(PrefsTest, AnOversizedFileIsKeptAsideInsteadOfRewrittenAtEverySave) {
    // The padding alone is exactly 8 MB, so the braces and keys around it put the file just over
    // the limit. The JSON is valid; only its size makes the store refuse it.
    std::string big = R"({"level": 3, "pad": ")" + std::string(8 * 1024 * 1024, 'x') + "\"}";
    TempFolder::WriteFile(PrefsFile(), big);
    Prefs::Reload();
    EXPECT_FALSE(Prefs::HasKey("level"));
    EXPECT_TRUE(Log::Contains("is larger than 8 MB; kept aside as " + PrefsFile() + ".corrupt-1"));
    EXPECT_EQ(fs::file_size(PrefsFile() + ".corrupt-1"), big.size());
    EXPECT_TRUE(Prefs::SetInt("level", 4));
    // The new file holds only what was set after the old one was moved away, so it is tiny again.
    EXPECT_LT(fs::file_size(PrefsFile()), 100u);
}

TEST_F(PrefsTest, EntriesTheStoreCannotHoldAreKeptAsideNotDropped) {
    // 4294967296 is 2 to the 32nd power, too large for a 32-bit int; the flag and the list are
    // types the store has no setter for.
    TempFolder::WriteFile(PrefsFile(), R"({"level": 3, "flag": true, "list": [1], "huge": 4294967296})");
    Prefs::Reload();
    EXPECT_EQ(Prefs::GetInt("level"), 3);
    EXPECT_FALSE(Prefs::HasKey("flag"));
    auto aside = nlohmann::json::parse(TempFolder::ReadFile(PrefsFile() + ".corrupt-1"));
    // The copy holds just the rejected entries. The good one, level, stays in the store.
    EXPECT_EQ(aside, nlohmann::json::parse(R"({"flag": true, "list": [1], "huge": 4294967296})"));
}

TEST_F(PrefsTest, ARangedReadClampsAndKeepsAWrongTypedValueAside) {
    struct Case {
        const char* saved;  // the JSON value of "n"
        int read;           // GetInt("n", 1, 1, 32)
        bool keptAside;
    };
    // Integers are clamped to 1..32, so 2147483647 reads as 32 and -5 as 1, and nothing is kept
    // aside. A string, 1e300 and 7.5 aren't ints: they read as the default 1, and the saved value
    // is kept in a copy.
    const Case cases[] = {
        {"7", 7, false},    {"2147483647", 32, false}, {"-5", 1, false},
        {"\"7\"", 1, true}, {"1e300", 1, true},        {"7.5", 1, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.saved);
        fs::remove_all(folder.path);
        fs::create_directories(folder.path);
        TempFolder::WriteFile(PrefsFile(), std::string(R"({"n": )") + c.saved + "}");
        Prefs::Reload();
        // The arguments are key, default, minimum and maximum. The copy kept aside is checked
        // after this call.
        EXPECT_EQ(Prefs::GetInt("n", 1, 1, 32), c.read);
        EXPECT_EQ(fs::exists(PrefsFile() + ".corrupt-1"), c.keptAside);
        if (c.keptAside) {
            auto aside = nlohmann::json::parse(TempFolder::ReadFile(PrefsFile() + ".corrupt-1"));
            EXPECT_EQ(aside["n"], nlohmann::json::parse(c.saved));
        }
    }
}

TEST(PathsTest, DataFolderFromTheCommandLineOrTheUserFolderCreatedOnDemand) {
    TempFolder folder;
    std::string target = folder / "given/data";
    // Covers both forms of option: --data-dir takes the next argument as its value, while --assets
    // carries it after the equals sign. The unrelated --headless must be passed over.
    const char* argv[] = {"game", "--headless", "--data-dir", target.c_str(), "--assets=/opt/assets"};
    Paths::ApplyCommandLine(5, argv);
    EXPECT_EQ(Paths::PersistentDataPath(), target);
    // Neither given nor data existed before, so asking for the path has to create the whole chain
    // of folders.
    EXPECT_TRUE(fs::is_directory(target));
    EXPECT_EQ(Paths::AssetsPath(), "/opt/assets");
    EXPECT_EQ(Paths::StreamingAssetsPath(), "/opt/assets/StreamingAssets");

    // Forgets the command line's folder, which would otherwise win over the environment variable
    // set next.
    Paths::ResetForTests();
    // Copied into a string before setenv runs, since the pointer from getenv may not stay valid
    // after the environment changes.
    std::string old = getenv("XDG_DATA_HOME") ? getenv("XDG_DATA_HOME") : "";
    setenv("XDG_DATA_HOME", folder.path.c_str(), 1);
    EXPECT_EQ(Paths::PersistentDataPath(), folder / "dressup-game");
    EXPECT_TRUE(fs::is_directory(folder / "dressup-game"));
    // Puts the process environment back for later tests; a variable that was unset is removed
    // again and not left as an empty string.
    if (old.empty())
        unsetenv("XDG_DATA_HOME");
    else
        setenv("XDG_DATA_HOME", old.c_str(), 1);
    EXPECT_TRUE(fs::is_directory(Paths::AssetsPath()))
        << Paths::AssetsPath();  // found beside the binary or in the source tree
}

}  // namespace
