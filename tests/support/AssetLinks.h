#pragma once
// A copy of the game's assets made of symlinks, with the scenes and settings
// folders real, so a test can add a scene or swap one settings file without
// copying anything. Header-only, for the suites that run the game.
#include <filesystem>

namespace Testing {

inline void LinkAssets(const std::filesystem::path& to)
{
    namespace fs = std::filesystem;
    const fs::path from = fs::path(GLACEMUT_SOURCE_DIR) / "assets";
    fs::create_directories(to);
    for (const auto& entry : fs::directory_iterator(from)) {
        const std::string name = entry.path().filename().string();
        if (name == "scenes" || name == "settings") {
            fs::create_directories(to / name);
            for (const auto& inner : fs::directory_iterator(entry.path())) {
                fs::create_symlink(inner.path(), to / name / inner.path().filename());
            }
        } else {
            fs::create_symlink(entry.path(), to / name);
        }
    }
}

} // namespace Testing
