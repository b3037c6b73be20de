/*
 * Reads real files from a freshly emptied output folder, first directly and then through the
 * shared resource reader.
 */
#include "engine/core/Resources.h"
#include "engine/core/data/FileSystem.h"
#include "engine/platform/AssetFiles.h"

#include <gtest/gtest.h>

#include <filesystem>

using namespace Engine::Platform;

TEST(AssetFilesTest, ReadsFilesAndTellsMissingOnesAndFolders)
{
    const auto dir = std::filesystem::path(GLACEMUT_TEST_OUTPUT_DIR) / "asset_files";
    std::filesystem::remove_all(dir);
    // Starts with the three bytes of the UTF-8 byte-order mark. The folder was just removed, so
    // writing has to create it.
    ASSERT_TRUE(Engine::Core::FileSystem::WriteText((dir / "a.json").string(), "\xEF\xBB\xBF{\"x\": 1}"));
    ASSERT_TRUE(Engine::Core::FileSystem::WriteText((dir / "empty.txt").string(), ""));

    EXPECT_TRUE(AssetFiles::Exists((dir / "a.json").string()));
    EXPECT_TRUE(AssetFiles::Exists((dir / "empty.txt").string()));
    EXPECT_FALSE(AssetFiles::Exists((dir / "missing.json").string()));
    EXPECT_FALSE(AssetFiles::Exists(dir.string()));
    // An empty file gives an empty string and a missing one no value, so callers can tell them
    // apart.
    EXPECT_EQ(AssetFiles::Read((dir / "empty.txt").string()), "");
    EXPECT_EQ(AssetFiles::Read((dir / "missing.json").string()), std::nullopt);

    // Through Resources the byte-order mark is gone, as with the default reader.
    AssetFiles::InstallIntoResources();
    EXPECT_EQ(Engine::Core::Resources::ReadFile((dir / "a.json").string()), "{\"x\": 1}");
    // An empty reader brings back the default one; the setting is shared, so later tests would
    // otherwise inherit it.
    Engine::Core::Resources::SetFileReader({});
    EXPECT_EQ(Engine::Core::Resources::ReadFile((dir / "a.json").string()), "{\"x\": 1}");
}
