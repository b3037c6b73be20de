#pragma once
// A fresh folder under the test output directory, removed afterwards.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

namespace Game::Data::Testing {

class TempFolder {
public:
    TempFolder()
    {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        _path = std::filesystem::path(GLACEMUT_TEST_OUTPUT_DIR) / "game_model" /
                (std::string(info->test_suite_name()) + "." + info->name());
        for (char& c : _name = _path.filename().string()) {
            if (c == '/') c = '_';
        }
        _path = _path.parent_path() / _name;
        std::filesystem::remove_all(_path);
        std::filesystem::create_directories(_path);
    }
    ~TempFolder()
    {
        std::error_code ignored;
        std::filesystem::remove_all(_path, ignored);
    }
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    const std::filesystem::path& Path() const { return _path; }
    std::filesystem::path operator/(const std::string& name) const { return _path / name; }

private:
    std::filesystem::path _path;
    std::string _name;
};

} // namespace Game::Data::Testing
