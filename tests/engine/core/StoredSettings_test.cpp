#include "engine/core/Log.h"
#include "engine/core/StoredSettings.h"
#include "engine/core/data/FileSystem.h"

#include <gtest/gtest.h>

#include <filesystem>

using namespace Engine::Core;

namespace {

class StoredSettingsTest : public ::testing::Test {
protected:
    void SetUp() override {
        _dir = std::filesystem::path(GLACEMUT_TEST_OUTPUT_DIR) / "stored_settings" /
               ::testing::UnitTest::GetInstance()->current_test_info()->name();
        std::filesystem::remove_all(_dir);
        std::filesystem::create_directories(_dir);
        _file = (_dir / "stored_settings.json").string();
        Log::SetStderrEnabled(false);
    }
    void TearDown() override { Log::SetStderrEnabled(true); }
    std::filesystem::path _dir;
    std::string _file;
};

} // namespace

TEST_F(StoredSettingsTest, SavedValuesSurviveReopening) {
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

TEST_F(StoredSettingsTest, UnsavedChangesAreNotWritten) {
    {
        StoredSettings store(_file);
        store.SetString("a", "1");
    }
    EXPECT_FALSE(std::filesystem::exists(_file));
}

TEST_F(StoredSettingsTest, DeletedKeyStaysDeletedAfterSave) {
    {
        StoredSettings store(_file);
        store.SetString("a", "1");
        ASSERT_TRUE(store.Save());
        store.DeleteKey("a");
        ASSERT_TRUE(store.Save());
    }
    EXPECT_FALSE(StoredSettings(_file).HasKey("a"));
}

TEST_F(StoredSettingsTest, BrokenFileIsMovedAsideNotLost) {
    const std::string broken[] = {"{not json", "[1,2]", "{\"a\": 5}", ""};
    for (const std::string& text : broken) {
        std::filesystem::remove(_file + ".corrupt");
        ASSERT_TRUE(FileSystem::WriteText(_file, text));
        LogCapture capture;
        StoredSettings store(_file);
        EXPECT_FALSE(store.HasKey("a")) << text;
        EXPECT_TRUE(capture.Contains("moved to")) << text;
        EXPECT_EQ(FileSystem::ReadText(_file + ".corrupt"), text);
        store.SetString("b", "2");
        ASSERT_TRUE(store.Save());
        EXPECT_EQ(StoredSettings(_file).GetString("b"), "2");
    }
}

TEST_F(StoredSettingsTest, SaveIntoUnwritablePlaceFailsWithReason) {
    ASSERT_TRUE(FileSystem::WriteText((_dir / "blocker").string(), "file, not folder"));
    StoredSettings store((_dir / "blocker" / "s.json").string());
    store.SetString("a", "1");
    std::string error;
    EXPECT_FALSE(store.Save(&error));
    EXPECT_FALSE(error.empty());
    EXPECT_EQ(store.GetString("a"), "1");
}
