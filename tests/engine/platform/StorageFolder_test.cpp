/*
 * Exercises StorageFolder on real directories: opening an override path, writing and reading text,
 * listing, deleting, and the results for missing or unusable paths. Each test opens its own folder
 * and then works with paths relative to that root.
 */
#include "engine/platform/StorageFolder.h"

#include <gtest/gtest.h>

#include <filesystem>

using namespace Engine::Platform;

namespace {

// Gives each test a folder named after it and clears it beforehand, so files from an earlier run
// cannot affect the result. Nothing is removed afterwards.
class StorageFolderTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        _dir = std::filesystem::path(GLACEMUT_TEST_OUTPUT_DIR) / "storage_folder" /
               ::testing::UnitTest::GetInstance()->current_test_info()->name();
        std::filesystem::remove_all(_dir);
    }
    std::filesystem::path _dir;
};

} // namespace

TEST_F(StorageFolderTest, OverrideIsCreatedAndMadeAbsolute)
{
    const StorageFolder folder = StorageFolder::Open((_dir / "a" / "b").string());
    EXPECT_TRUE(std::filesystem::is_directory(folder.Root()));
    EXPECT_TRUE(std::filesystem::path(folder.Root()).is_absolute());
}

TEST_F(StorageFolderTest, FilesSurviveReopening)
{
    {
        const StorageFolder folder = StorageFolder::Open(_dir.string());
        ASSERT_TRUE(folder.WriteText("profile.json", "{\"name\":\"Пингвин\"}"));
        ASSERT_TRUE(folder.CreateDirectory("analytics/2026"));
    }
    const StorageFolder again = StorageFolder::Open(_dir.string());
    EXPECT_EQ(again.ReadText("profile.json"), "{\"name\":\"Пингвин\"}");
    // The listing covers only the top level, in name order: "analytics" appears, but not the
    // "2026" folder inside it.
    EXPECT_EQ(again.ListEntries(), (std::vector<std::string>{"analytics", "profile.json"}));
    EXPECT_TRUE(again.Exists("analytics/2026"));
}

TEST_F(StorageFolderTest, ByteOrderMarkIsWrittenOnRequestAndDroppedOnRead)
{
    const StorageFolder folder = StorageFolder::Open(_dir.string());
    ASSERT_TRUE(folder.WriteText("bom.txt", "abc", true));
    // The UTF-8 byte order mark takes 3 bytes, and "abc" another 3.
    EXPECT_EQ(std::filesystem::file_size(folder.PathOf("bom.txt")), 6u);
    EXPECT_EQ(folder.ReadText("bom.txt"), "abc");
}

TEST_F(StorageFolderTest, OverwriteLeavesNoTemporaryFiles)
{
    const StorageFolder folder = StorageFolder::Open(_dir.string());
    ASSERT_TRUE(folder.WriteText("x.json", "1"));
    ASSERT_TRUE(folder.WriteText("x.json", "22"));
    EXPECT_EQ(folder.ReadText("x.json"), "22");
    EXPECT_EQ(folder.ListEntries(), (std::vector<std::string>{"x.json"}));
}

TEST_F(StorageFolderTest, DeleteRemovesFoldersButNeverTheRoot)
{
    const StorageFolder folder = StorageFolder::Open(_dir.string());
    // WriteText creates the missing parent folders "d" and "d/e" itself.
    ASSERT_TRUE(folder.WriteText("d/e/f.txt", "x"));
    EXPECT_TRUE(folder.DeleteRecursive("d"));
    EXPECT_FALSE(folder.Exists("d"));
    // Deleting something that does not exist counts as success.
    EXPECT_TRUE(folder.DeleteRecursive("never-there"));
    EXPECT_FALSE(folder.DeleteRecursive(""));
    EXPECT_TRUE(std::filesystem::is_directory(folder.Root()));
}

TEST_F(StorageFolderTest, MissingAndFolderReadsGiveNothing)
{
    const StorageFolder folder = StorageFolder::Open(_dir.string());
    ASSERT_TRUE(folder.CreateDirectory("sub"));
    EXPECT_EQ(folder.ReadText("absent.json"), std::nullopt);
    EXPECT_EQ(folder.ReadText("sub"), std::nullopt);
    EXPECT_TRUE(folder.ListEntries("absent").empty());
}

TEST_F(StorageFolderTest, UnwritableOverrideIsReported)
{
    const StorageFolder folder = StorageFolder::Open(_dir.string());
    ASSERT_TRUE(folder.WriteText("file", "x"));
    // A plain file cannot contain a folder, so creating this path fails whatever the user's
    // permissions are.
    EXPECT_THROW(StorageFolder::Open((_dir / "file" / "below").string()), std::runtime_error);
}
