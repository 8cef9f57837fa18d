/*
 * Tests the credential store on a real file in a temporary folder: values must outlast a reload,
 * the file must be open to its owner only, and content that cannot be parsed must be moved aside.
 * Reload makes the store forget what it holds, and the next access reads the file at the current
 * data path, so the fixture calls it after each change of that path.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include "engine/core/common/Log.h"
#include "engine/platform/storage/CredentialStore.h"
#include "engine/platform/storage/Paths.h"
#include "tests/engine/platform/TempFolder.h"

using engine::CredentialStore;

class CredentialStoreTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Log::SetEcho(false);
        engine::Paths::SetPersistentDataPath(folder / "");
        CredentialStore::Reload();
    }
    void TearDown() override {
        engine::Paths::SetPersistentDataPath("");
        CredentialStore::Reload();
    }
    static unsigned Mode(const std::string& path) {
        struct stat st {};
        // The mask keeps only the permission bits. A file that is missing gives 0, which matches
        // no mode expected here.
        return ::stat(path.c_str(), &st) == 0 ? st.st_mode & 0777 : 0;
    }
    TempFolder folder;
};

TEST_F(CredentialStoreTest, ValuesLastInAnOwnerOnlyFile) {
    ::umask(022);
    ASSERT_TRUE(CredentialStore::Set("token", "s3cret"));
    // Under umask 022 a file created with the usual 0666 would end up as 0644, so 0600 has to come
    // from the store itself.
    EXPECT_EQ(Mode(CredentialStore::FilePath()), 0600u);
    CredentialStore::Reload();
    EXPECT_EQ(CredentialStore::Get("token").value_or(""), "s3cret");
    ASSERT_TRUE(CredentialStore::Delete("token"));
    CredentialStore::Reload();
    EXPECT_FALSE(CredentialStore::Get("token"));
}

TEST_F(CredentialStoreTest, AnOpenFileIsNarrowedAndAnUnreadableOneMovedAside) {
    TempFolder::WriteFile(CredentialStore::FilePath(), R"({"token":"t"})");
    ::chmod(CredentialStore::FilePath().c_str(), 0644);
    // The first read since SetUp's Reload, so it loads the file just written and narrows its mode
    // from 0644 on the way.
    EXPECT_EQ(CredentialStore::Get("token").value_or(""), "t");
    EXPECT_EQ(Mode(CredentialStore::FilePath()), 0600u);

    TempFolder::WriteFile(CredentialStore::FilePath(), "{broken");
    CredentialStore::Reload();
    EXPECT_FALSE(CredentialStore::Get("token"));
    EXPECT_EQ(TempFolder::ReadFile(CredentialStore::FilePath() + ".corrupt"), "{broken");
    for (const auto& line : engine::Log::Lines()) EXPECT_EQ(line.text.find("\"t\""), std::string::npos);
}
