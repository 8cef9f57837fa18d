/*
 * Fills a data folder with files, nested folders and a symbolic link, resets the game data, and
 * checks what is left inside and outside that folder.
 */
#include <filesystem>
#include <fstream>

#include "engine/platform/storage/Paths.h"
#include "engine/platform/storage/Prefs.h"
#include "shell/config/GameTest.h"
#include "tests/shell/ShellFixture.h"

using ResetGameDataTest = ShellTest;

TEST_F(ResetGameDataTest, EmptiesTheDataFolderWithoutFollowingLinks) {
    namespace fs = std::filesystem;
    // A sibling of the data folder, not a child, so its file can only vanish if the deletion
    // follows a link.
    const fs::path outside = dataDir.string() + "-outside";
    fs::create_directories(outside);
    std::ofstream(outside / "keep.txt") << "keep";
    std::ofstream(dataDir / "save.png") << "x";
    fs::create_directories(dataDir / "sub" / "deeper");
    fs::create_directory_symlink(outside, dataDir / "link");
    engine::Prefs::SetInt("HighScoreLevel", 4);
    int exits = 0;
    // The hook stands in for leaving the application, which lets the test count the exits.
    Kesh::GameTest::exitApplication = [&] { ++exits; };

    EXPECT_TRUE(Kesh::GameTest::ResetGameData());
    EXPECT_TRUE(fs::exists(outside / "keep.txt"));
    EXPECT_FALSE(engine::Prefs::HasKey("HighScoreLevel"));
    EXPECT_EQ(exits, 1);
    for (auto& entry : fs::directory_iterator(dataDir)) EXPECT_EQ(entry.path().filename(), "prefs.json");

    // Now the data folder itself is a link, and the reset must refuse it instead of emptying its
    // target.
    fs::create_directory_symlink(outside, dataDir / "as-folder");
    engine::Paths::SetPersistentDataPath((dataDir / "as-folder").string());
    EXPECT_FALSE(Kesh::GameTest::ResetGameData());
    EXPECT_TRUE(fs::exists(outside / "keep.txt"));
    // The lambda refers to the local counter, so the static hook is cleared before that goes out
    // of scope.
    Kesh::GameTest::exitApplication = nullptr;
    for (const char* unsafe : {"", "relative/data", "/"})
        EXPECT_FALSE(Kesh::GameTest::ClearDataFolder(unsafe)) << unsafe;
    std::error_code ec;
    fs::remove_all(outside, ec);
}
