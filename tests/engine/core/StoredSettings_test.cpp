/*
 * Checks a store of string settings kept in a JSON file. Changes stay in memory until Save()
 * writes them, so the tests edit one StoredSettings and then open a second on the same path to see
 * what reached the disk. Opening a file that cannot be used renames it to a copy and starts empty,
 * and the tests look for those copies by their name prefix. The fixture gives each test a folder
 * of its own.
 */
#include "engine/core/Log.h"
#include "engine/core/StoredSettings.h"
#include "engine/core/data/FileSystem.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <vector>

using namespace Engine::Core;

namespace {

class StoredSettingsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        _dir = std::filesystem::path(GLACEMUT_TEST_OUTPUT_DIR) / "stored_settings" /
               ::testing::UnitTest::GetInstance()->current_test_info()->name();
        // Clears what an earlier run left behind; an old settings file or kept copy would upset
        // the checks for missing files and the count of copies.
        std::filesystem::remove_all(_dir);
        std::filesystem::create_directories(_dir);
        _file = (_dir / "stored_settings.json").string();
        Log::SetStderrEnabled(false);
    }
    // The stderr switch is global to the log, so it is turned back on for tests that run later in
    // the same process.
    void TearDown() override { Log::SetStderrEnabled(true); }
    std::filesystem::path _dir;
    std::string _file;
};

} // namespace

TEST_F(StoredSettingsTest, SavedValuesSurviveReopening)
{
    {
        StoredSettings store(_file);
        store.SetString("cheat.commands.prefs.key", "speed 5;slow x");
        store.SetString("language", "Русский");
        store.SetString("gone", "x");
        store.DeleteKey("gone");
        ASSERT_TRUE(store.Save());
    }
    StoredSettings reopened(_file);
    EXPECT_EQ(reopened.GetString("cheat.commands.prefs.key"), "speed 5;slow x");
    EXPECT_EQ(reopened.GetString("language"), "Русский");
    EXPECT_FALSE(reopened.HasKey("gone"));
    EXPECT_EQ(reopened.GetString("missing", "fallback"), "fallback");
}

TEST_F(StoredSettingsTest, UnsavedChangesAreNotWritten)
{
    {
        StoredSettings store(_file);
        store.SetString("a", "1");
    }
    // The store has gone out of scope by now, so this also shows that its destructor does not
    // save.
    EXPECT_FALSE(std::filesystem::exists(_file));
}

TEST_F(StoredSettingsTest, DeletedKeyStaysDeletedAfterSave)
{
    {
        StoredSettings store(_file);
        store.SetString("a", "1");
        ASSERT_TRUE(store.Save());
        store.DeleteKey("a");
        ASSERT_TRUE(store.Save());
    }
    EXPECT_FALSE(StoredSettings(_file).HasKey("a"));
}

// Matches on the file name but returns full paths, ready to be read or removed. The result is
// sorted because directory iteration has no fixed order.
std::vector<std::string> KeptCopies(const std::filesystem::path& dir)
{
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(dir)) {
        const std::string name = entry.path().filename().string();
        if (name.starts_with("stored_settings.json.corrupt-")) {
            names.push_back(entry.path().string());
        }
    }
    std::sort(names.begin(), names.end());
    return names;
}

TEST_F(StoredSettingsTest, BrokenFileIsMovedAsideNotLost)
{
    // Four ways to be unusable: a syntax error, a root that is not an object, a value that is not
    // a string, and an empty file.
    const std::string broken[] = {"{not json", "[1,2]", "{\"a\": 5}", ""};
    for (const std::string& text : broken) {
        for (const std::string& kept : KeptCopies(_dir)) {
            std::filesystem::remove(kept);
        }
        ASSERT_TRUE(FileSystem::WriteText(_file, text));
        // The capture has to exist before the store, because opening the file is what logs the
        // move.
        LogCapture capture;
        StoredSettings store(_file);
        EXPECT_FALSE(store.HasKey("a")) << text;
        EXPECT_TRUE(capture.Contains("moved to")) << text;
        const std::vector<std::string> kept = KeptCopies(_dir);
        ASSERT_EQ(kept.size(), 1u) << text;
        EXPECT_EQ(FileSystem::ReadText(kept[0]), text);
        // After the move the store must still work: it takes a new value and saves it under the
        // original name.
        store.SetString("b", "2");
        ASSERT_TRUE(store.Save());
        EXPECT_EQ(StoredSettings(_file).GetString("b"), "2");
    }
}

// Moved aside twice in one second: the second copy must not replace the first.
TEST_F(StoredSettingsTest, EveryBrokenFileKeepsACopyOfItsOwn)
{
    for (const char* text : {"{first", "{second", "{third"}) {
        ASSERT_TRUE(FileSystem::WriteText(_file, text));
        // Opening is enough to move the file aside; the store is dropped at once and the next
        // round writes a new broken file to the same path.
        StoredSettings store(_file);
    }
    std::vector<std::string> contents;
    for (const std::string& kept : KeptCopies(_dir)) {
        contents.push_back(FileSystem::ReadText(kept).value_or("?"));
    }
    // Sorted by content, because the order of the copies' names need not be the order in which
    // they were made.
    std::sort(contents.begin(), contents.end());
    EXPECT_EQ(contents, (std::vector<std::string>{"{first", "{second", "{third"}));
}

TEST_F(StoredSettingsTest, SaveIntoUnwritablePlaceFailsWithReason)
{
    // A plain file stands where the path needs a folder, so saving fails whatever permissions the
    // user has.
    ASSERT_TRUE(FileSystem::WriteText((_dir / "blocker").string(), "file, not folder"));
    StoredSettings store((_dir / "blocker" / "s.json").string());
    store.SetString("a", "1");
    std::string error;
    EXPECT_FALSE(store.Save(&error));
    EXPECT_FALSE(error.empty());
    // A failed save leaves the value in memory, so the caller can still read it.
    EXPECT_EQ(store.GetString("a"), "1");
}
