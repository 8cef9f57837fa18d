/*
 * Tests the preference store together with the file steps beneath it. Setters change memory only;
 * the changes reach prefs.json at the end of an engine frame, on Save, or before a reload or a
 * change of data folder. FailingOps stands in for the real file operations to break one step of a
 * save, and the tests then compare what Prefs returns, what is on disk and what was logged.
 * Loading waits for the first access after a Reload, so a test can put a file in place, reload,
 * and look at the effects of the read that follows.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <nlohmann/json.hpp>
#include <optional>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/common/Log.h"
#include "engine/platform/storage/AtomicFile.h"
#include "engine/platform/storage/FileOps.h"
#include "engine/platform/storage/Paths.h"
#include "engine/platform/storage/Prefs.h"
#include "tests/engine/platform/TempFolder.h"

using namespace engine;
namespace fs = std::filesystem;

namespace {

enum class Step { Open, Write, Sync, Close, Rename, SyncFolder };

// The real operations, counting the saves (renames into place); one step may fail (a write fails
// halfway, as a full disk would).
class FailingOps : public FileOps {
public:
    // An empty optional compares unequal to every Step, so with nullopt all operations go through
    // and only the counting remains.
    explicit FailingOps(std::optional<Step> step) : step(step) {}
    int Open(const std::string& p) override { return step == Step::Open ? -1 : FileOps::Open(p); }
    bool Write(int fd, const void* data, size_t size) override {
        if (step != Step::Write) return FileOps::Write(fd, data, size);
        // Half of the data really reaches the file before the failure, so the save has a partly
        // written temp file to deal with.
        FileOps::Write(fd, data, size / 2);
        return false;
    }
    bool Sync(int fd) override { return step != Step::Sync && FileOps::Sync(fd); }
    bool Close(int fd) override {
        const bool closed = FileOps::Close(fd);  // the descriptor is released either way, as close(2) does
        return step != Step::Close && closed;
    }
    bool Rename(const std::string& a, const std::string& b) override {
        // A rename chosen to fail is not carried out at all, so the old file stays in place; only
        // renames that succeeded are counted.
        if (step == Step::Rename || !FileOps::Rename(a, b)) return false;
        ++saves;
        return true;
    }
    bool SyncFolder(const std::string& f) override { return step != Step::SyncFolder && FileOps::SyncFolder(f); }
    std::optional<Step> step;
    int saves = 0;
};

class PrefsTest : public ::testing::Test {
protected:
    void SetUp() override {
        Engine::ResetForTests();
        Log::SetEcho(false);
        Log::Clear();
        Paths::SetPersistentDataPath(folder.path);
        Prefs::Reload();
    }
    void TearDown() override {
        // The real operations come back first, so that changes still pending from a test can be
        // written when the path and the store are reset.
        FileOps::SetForTests(nullptr);
        Paths::ResetForTests();
        Prefs::Reload();
        Log::SetEcho(true);
    }
    std::string PrefsFile() const { return folder / "prefs.json"; }
    // With exceptions turned off, a missing or broken file gives a discarded value, so the
    // comparison fails instead of the parse throwing.
    nlohmann::json OnDisk() const { return nlohmann::json::parse(TempFolder::ReadFile(PrefsFile()), nullptr, false); }
    static FailingOps* InstallOps(std::optional<Step> failing) {
        auto ops = std::make_unique<FailingOps>(failing);
        // FileOps takes ownership below, so this pointer is good only while these operations stay
        // installed.
        FailingOps* seen = ops.get();
        FileOps::SetForTests(std::move(ops));
        return seen;
    }
    TempFolder folder;
};

TEST_F(PrefsTest, ValuesSurviveAReloadWithTheirTypes) {
    EXPECT_FALSE(Prefs::HasKey("level"));  // no file yet: empty
    EXPECT_EQ(Prefs::GetInt("level", 7), 7);
    Prefs::SetInt("level", -12);
    EXPECT_TRUE(Prefs::SetFloat("volume", 0.1f));
    Prefs::SetString("name", "小美 \"quoted\"\n");
    Prefs::SetInt("gone", 1);
    Prefs::DeleteKey("gone");
    EXPECT_TRUE(Prefs::SetFloat("swapped", 2.0f));
    Prefs::SetInt("swapped", 3);  // another type replaces the value
    // JSON has no way to write NaN, so the store refuses the value and does not create the key.
    EXPECT_FALSE(Prefs::SetFloat("bad", std::numeric_limits<float>::quiet_NaN()));

    Prefs::Reload();  // the pending changes are written first
    EXPECT_EQ(Prefs::GetInt("level"), -12);
    // Compared exactly: 0.1f has to come back from its text form as the same float.
    EXPECT_EQ(Prefs::GetFloat("volume"), 0.1f);
    EXPECT_EQ(Prefs::GetString("name"), "小美 \"quoted\"\n");
    EXPECT_FALSE(Prefs::HasKey("gone"));
    EXPECT_FALSE(Prefs::HasKey("bad"));
    EXPECT_EQ(Prefs::GetInt("swapped"), 3);
    EXPECT_EQ(Prefs::GetFloat("swapped", -1.0f), -1.0f);  // read as the wrong type: the default
    EXPECT_EQ(Prefs::GetString("level", "x"), "x");

    Prefs::DeleteAll();
    Prefs::Reload();
    EXPECT_FALSE(Prefs::HasKey("level"));
}

TEST_F(PrefsTest, ACorruptFileIsKeptAsideAndTheStoreStartsEmpty) {
    for (std::string bad : {"{\"level\": 3,", "[1, 2, 3]", "", "\x89PNG garbage"}) {
        SCOPED_TRACE(bad);
        // Emptying the folder gives every round the name .corrupt-1. The last round's copy stays,
        // so the file written after the loop has to become .corrupt-2.
        fs::remove_all(folder.path);
        fs::create_directories(folder.path);
        TempFolder::WriteFile(PrefsFile(), bad);
        Prefs::Reload();
        // The log is cleared after the reload, yet the message is expected below: the file is
        // read, and found corrupt, only when HasKey asks for a value.
        Log::Clear();
        EXPECT_FALSE(Prefs::HasKey("level"));
        EXPECT_TRUE(Log::Contains("kept aside as " + PrefsFile() + ".corrupt-1"));
        EXPECT_EQ(TempFolder::ReadFile(PrefsFile() + ".corrupt-1"), bad);
        EXPECT_FALSE(fs::exists(PrefsFile()));
        Prefs::SetInt("level", 4);  // the store works on, with a fresh file
        EXPECT_TRUE(Prefs::Save());
    }
    // A second corrupt file does not replace the first one kept aside.
    TempFolder::WriteFile(PrefsFile(), "nope");
    Prefs::Reload();
    EXPECT_FALSE(Prefs::HasKey("level"));
    EXPECT_EQ(TempFolder::ReadFile(PrefsFile() + ".corrupt-1"), "\x89PNG garbage");
    EXPECT_EQ(TempFolder::ReadFile(PrefsFile() + ".corrupt-2"), "nope");
}

TEST_F(PrefsTest, TheChangesOfAFrameAreSavedOnceAtItsEndAndAnExplicitSaveAtOnce) {
    auto* ops = InstallOps(std::nullopt);
    // Starts at -1 so that a hook that never ran cannot pass for one that saw 0 saves.
    int savesWithinTheFrame = -1;
    auto hook = Engine::AddHook(EnginePhase::Update, [&] {
        // Fifty-one changes to one key, with 50 as the last. Together with the other keys they
        // must cost a single save.
        for (int i = 0; i <= 50; ++i) Prefs::SetInt("level", i);
        Prefs::SetFloat("volume", 0.5f);
        Prefs::SetString("name", "小美");
        Prefs::SetInt("gone", 1);
        Prefs::DeleteKey("gone");
        savesWithinTheFrame = ops->saves;
    });
    Engine::Step();
    // Without this, the next Step would run the hook again, and its check that nothing is written
    // would have new changes to save.
    hook.Release();
    EXPECT_EQ(savesWithinTheFrame, 0);
    EXPECT_EQ(ops->saves, 1);
    EXPECT_FALSE(Prefs::HasPendingChanges());
    EXPECT_EQ(OnDisk(), nlohmann::json::parse(R"({"level": 50, "volume": 0.5, "name": "小美"})"));
    Engine::Step();  // nothing changed, nothing written
    EXPECT_EQ(ops->saves, 1);

    Prefs::SetInt("level", 51);
    EXPECT_TRUE(Prefs::Save());
    EXPECT_EQ(ops->saves, 2);
    EXPECT_EQ(OnDisk()["level"], 51);
    Engine::Step();  // saved already
    EXPECT_EQ(ops->saves, 2);
}

TEST_F(PrefsTest, ASaveThatFailsAtTheFrameEndIsTriedAgainAndLosesNothing) {
    struct Case {
        Step step;
        const char* logged;
        int levelOnDisk;  // while it fails: 1, the old file whole; 2, the new one
    };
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
        // With the file gone and no change pending, the reload starts each case from an empty
        // store.
        fs::remove(PrefsFile());
        Prefs::Reload();
        Prefs::SetInt("level", 1);
        Prefs::SetString("name", "old");
        ASSERT_TRUE(Prefs::Save());
        Log::Clear();

        // Installed only once the old values are safely on disk, so that the failing save has a
        // whole file to preserve.
        InstallOps(c.step);
        Prefs::SetInt("level", 2);
        // Three frame ends and the explicit Save below make four failed attempts, the number that
        // the recovery message must give, while the failure itself is logged only once.
        for (int frame = 0; frame < 3; ++frame) Engine::Step();
        EXPECT_FALSE(Prefs::Save());         // an explicit save reports the failure
        EXPECT_EQ(Log::Count(c.logged), 1);  // once for the run of failures, not at every frame
        // This holds for the folder sync too: by then the rename has put the new file in place,
        // but the save still counts as failed and is tried again.
        EXPECT_TRUE(Prefs::HasPendingChanges());
        EXPECT_EQ(Prefs::GetInt("level"), 2);  // memory keeps the new value
        EXPECT_FALSE(fs::exists(AtomicFile::TempPath(PrefsFile())));
        EXPECT_EQ(OnDisk()["level"], c.levelOnDisk);
        EXPECT_EQ(OnDisk()["name"], "old");  // never less than the old values

        FileOps::SetForTests(nullptr);  // the disk works again: the next frame's end saves everything
        Engine::Step();
        EXPECT_FALSE(Prefs::HasPendingChanges());
        EXPECT_TRUE(Log::Contains("saved after 4 failed attempts"));
        EXPECT_EQ(OnDisk(), nlohmann::json::parse(R"({"level": 2, "name": "old"})"));
    }
}

TEST_F(PrefsTest, PendingChangesGoToTheirOwnFileBeforeAReloadOrANewDataFolder) {
    Prefs::SetInt("level", 3);
    Prefs::Reload();
    EXPECT_EQ(OnDisk()["level"], 3);

    TempFolder other;
    Prefs::SetInt("level", 4);
    // Changing the folder is itself a reason to write: level 4 belongs to the old folder and must
    // be saved there, not carried over to the new one.
    Paths::SetPersistentDataPath(other.path);
    EXPECT_EQ(Prefs::GetInt("level", -1), -1);  // the new folder's own store
    EXPECT_EQ(OnDisk()["level"], 4);            // the old folder got its change
    // Asking the new folder's store for a value does not create a file there.
    EXPECT_FALSE(fs::exists(other / "prefs.json"));

    // When the old file cannot take them, the loss is said, not silent.
    Prefs::SetInt("level", 5);
    // The reload tries to save level 5 first, cannot open the file, and then drops the change,
    // which is the loss the log must mention.
    InstallOps(Step::Open);
    Prefs::Reload();
    EXPECT_TRUE(Log::Contains("changes not yet saved to " + (other / "prefs.json") + " are lost"));
}

TEST_F(PrefsTest, TheTempFileOfAnUnfinishedSaveIsRemovedAtLoad) {
    // The finished file wins: the level read is 5, and the cut-off temp file is deleted rather
    // than used, although it is newer.
    TempFolder::WriteFile(PrefsFile(), R"({"level": 5})");
    TempFolder::WriteFile(AtomicFile::TempPath(PrefsFile()), R"({"level": 6, "na)");  // a crash mid-write
    Prefs::Reload();
    EXPECT_EQ(Prefs::GetInt("level"), 5);
    EXPECT_FALSE(fs::exists(AtomicFile::TempPath(PrefsFile())));
    EXPECT_TRUE(Log::Contains("left by a save that did not finish"));
}

TEST_F(PrefsTest, AFolderWhereTheTempFileGoesIsMovedAsideAndSavesWork) {
    // A folder with something in it can be neither opened for writing nor replaced by a file, so
    // it has to be renamed, with its contents kept, before a save can work.
    fs::create_directories(AtomicFile::TempPath(PrefsFile()) + "/inside");
    Prefs::Reload();
    Prefs::SetInt("level", 2);
    EXPECT_TRUE(Prefs::Save());
    EXPECT_TRUE(fs::is_directory(AtomicFile::TempPath(PrefsFile()) + ".aside-1/inside"));
    Prefs::Reload();
    EXPECT_EQ(Prefs::GetInt("level"), 2);
}

TEST_F(PrefsTest, AnOversizedFileIsKeptAsideInsteadOfRewrittenAtEverySave) {
    // The padding alone is 8 * 1024 * 1024 bytes, so the text around it takes the file just over
    // the limit. It is valid JSON, so size is the only ground for turning it away.
    std::string big = R"({"level": 3, "pad": ")" + std::string(8 * 1024 * 1024, 'x') + "\"}";
    TempFolder::WriteFile(PrefsFile(), big);
    Prefs::Reload();
    EXPECT_FALSE(Prefs::HasKey("level"));
    EXPECT_TRUE(Log::Contains("is larger than 8 MB; kept aside as " + PrefsFile() + ".corrupt-1"));
    EXPECT_EQ(fs::file_size(PrefsFile() + ".corrupt-1"), big.size());
    Prefs::SetInt("level", 4);
    EXPECT_TRUE(Prefs::Save());
    // The new file holds just the level set above; none of the padding was carried into it.
    EXPECT_LT(fs::file_size(PrefsFile()), 100u);
}

TEST_F(PrefsTest, EntriesTheStoreCannotHoldAreKeptAsideNotDropped) {
    // 4294967296 is 2^32, one past the largest 32-bit unsigned value, and does not fit in an int.
    // It is set aside like the bool and the list, while the valid level still loads.
    TempFolder::WriteFile(PrefsFile(), R"({"level": 3, "flag": true, "list": [1], "huge": 4294967296})");
    Prefs::Reload();
    EXPECT_EQ(Prefs::GetInt("level"), 3);
    EXPECT_FALSE(Prefs::HasKey("flag"));
    // Here the file kept aside holds only the rejected entries, unlike that of a corrupt file,
    // which is kept whole.
    auto aside = nlohmann::json::parse(TempFolder::ReadFile(PrefsFile() + ".corrupt-1"));
    EXPECT_EQ(aside, nlohmann::json::parse(R"({"flag": true, "list": [1], "huge": 4294967296})"));
}

TEST_F(PrefsTest, ARangedReadClampsAndKeepsAWrongTypedValueAside) {
    struct Case {
        const char* saved;  // the JSON value of "n"
        int read;           // GetInt("n", 1, 1, 32)
        bool keptAside;
    };
    // The arguments after the key are default, minimum and maximum. An integer out of range is
    // clamped: 2147483647 gives 32 and -5 gives 1. A string, 1e300 or 7.5 gives the default
    // instead, so 7.5 is not cut to 7. Since -5 and "7" both read as 1, keptAside is what tells
    // the two outcomes apart.
    const Case cases[] = {
        {"7", 7, false},    {"2147483647", 32, false}, {"-5", 1, false},
        {"\"7\"", 1, true}, {"1e300", 1, true},        {"7.5", 1, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.saved);
        Prefs::Reload();  // the last case's pending change goes to its file before the file is replaced
        fs::remove_all(folder.path);
        fs::create_directories(folder.path);
        TempFolder::WriteFile(PrefsFile(), std::string(R"({"n": )") + c.saved + "}");
        Prefs::Reload();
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
    // Covers both ways of passing a value, as the next argument and after '=', next to a flag that
    // neither path uses.
    const char* argv[] = {"game", "--headless", "--data-dir", target.c_str(), "--assets=/opt/assets"};
    Paths::ApplyCommandLine(5, argv);
    EXPECT_EQ(Paths::PersistentDataPath(), target);
    // Both "given" and "given/data" were missing, so the whole chain of folders has to be created.
    EXPECT_TRUE(fs::is_directory(target));
    EXPECT_EQ(Paths::AssetsPath(), "/opt/assets");
    EXPECT_EQ(Paths::StreamingAssetsPath(), "/opt/assets/StreamingAssets");

    Paths::ResetForTests();
    // Copied into a string because the setenv below may invalidate the pointer that getenv
    // returned.
    std::string old = getenv("XDG_DATA_HOME") ? getenv("XDG_DATA_HOME") : "";
    setenv("XDG_DATA_HOME", folder.path.c_str(), 1);
    EXPECT_EQ(Paths::PersistentDataPath(), folder / "dressup-game");
    EXPECT_TRUE(fs::is_directory(folder / "dressup-game"));
    if (old.empty())
        unsetenv("XDG_DATA_HOME");
    else
        setenv("XDG_DATA_HOME", old.c_str(), 1);
    EXPECT_TRUE(fs::is_directory(Paths::AssetsPath()))
        << Paths::AssetsPath();  // found beside the binary or in the source tree
}

}  // namespace
