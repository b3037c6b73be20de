// Every file the game reads is refused at once, with its reason, when it is
// not a regular file or is too large: a FIFO used to hang the game for ever
// and /dev/zero was read until memory ran out. One table over the readers
// (scene, settings, input script, profile, stored settings) and the kinds of
// entry. Over-size files are sparse, so they cost no disk.
#include "tests/support/AssetLinks.h"
#include "tests/support/RunProcess.h"

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

namespace {

namespace fs = std::filesystem;

enum class Kind { Fifo, DevZero, Directory, OverSize };

struct ReaderCase {
    const char* Name;
    /// Where the entry goes: "assets/...", "data/..." or "script".
    const char* Place;
    Kind What;
    int Exit;
    /// A line stderr must hold; {path} is the entry's path, {size} the over-size text.
    std::string Line;
};

void MakeEntry(const fs::path& path, Kind kind, std::uintmax_t overSize)
{
    fs::create_directories(path.parent_path());
    fs::remove(path);
    switch (kind) {
    case Kind::Fifo:
        ASSERT_EQ(::mkfifo(path.c_str(), 0600), 0);
        break;
    case Kind::DevZero:
        fs::create_symlink("/dev/zero", path);
        break;
    case Kind::Directory:
        fs::create_directories(path);
        break;
    case Kind::OverSize:
        std::ofstream{path};
        fs::resize_file(path, overSize);
        break;
    }
}

std::string Replace(std::string text, const std::string& key, const std::string& value)
{
    for (std::size_t at; (at = text.find(key)) != std::string::npos;) {
        text.replace(at, key.size(), value);
    }
    return text;
}

class GameReaders : public ::testing::TestWithParam<ReaderCase> {};

TEST_P(GameReaders, RefuseTheEntryAtOnceWithItsReason)
{
    const ReaderCase& c = GetParam();
    const fs::path root = fs::path(GLACEMUT_TEST_OUTPUT_DIR) / "apps" / "readers" / c.Name;
    fs::remove_all(root);
    Testing::LinkAssets(root / "assets");
    fs::create_directories(root / "data");

    const std::string place = c.Place;
    const bool overProfile = place == "data/profile.json";
    const std::uintmax_t overSize = (overProfile ? 257ull : 65ull) * 1024 * 1024;
    const fs::path entry = place == "script" ? root / "script.json" : root / place;
    MakeEntry(entry, c.What, overSize);

    std::vector<std::string> args = {GLACEMUT_EXE,   "--headless",
                                     "--frames",     "2",
                                     "--assets-dir", (root / "assets").string(),
                                     "--data-dir",   (root / "data").string()};
    if (place == "script") {
        args.insert(args.end(), {"--input-script", entry.string()});
    }
    args.insert(args.end(), {"--scene", place == "assets/scenes/Probe.json" ? "Probe" : "Mountain"});
    const Testing::ProcessResult run = Testing::RunProcess(args, root / "run");
    ASSERT_FALSE(run.TimedOut) << "the game did not finish";
    RecordProperty("seconds", std::to_string(run.Seconds));
    RecordProperty("peak_kb", std::to_string(run.PeakKilobytes));
    EXPECT_EQ(run.Exit, c.Exit) << run.Err;

    std::string reason;
    switch (c.What) {
    case Kind::Fifo:
    case Kind::DevZero:
        reason = "not a regular file";
        break;
    case Kind::Directory:
        reason = "is a directory";
        break;
    case Kind::OverSize:
        reason = overProfile ? "is 257 MB, over the 256 MB limit" : "is 65 MB, over the 64 MB limit";
    }
    const std::string line = Replace(Replace(c.Line, "{path}", entry.string()), "{reason}", reason);
    EXPECT_NE(run.Err.find(line), std::string::npos) << "expected: " << line << "\nstderr:\n" << run.Err;
    fs::remove_all(root);
}

std::vector<ReaderCase> Cases()
{
    struct Reader {
        const char* Name;
        const char* Place;
        int Exit;
        const char* Line;
    };
    const Reader readers[] = {
        {"Scene", "assets/scenes/Probe.json", 1,
         "glacemut: cannot load scene \"Probe\": assets/scenes/Probe.json: {reason}"},
        {"PhysicsLayers", "assets/settings/PhysicsLayers.json", 1, "glacemut: {path}: {reason}"},
        {"InputBindings", "assets/settings/InputBindings.json", 1, "glacemut: {path}: {reason}"},
        {"InputScript", "script", 1, "glacemut: {path}: {reason}"},
        // Stored data the game can live without: kept aside or left alone, and the game runs.
        {"Profile", "data/profile.json", 0, "(profile) cannot read profile.json: profile.json: {reason}; kept as"},
        {"StoredSettings", "data/stored_settings.json", 0, "(storedSettings) {path}: {reason}"},
    };
    const std::pair<const char*, Kind> kinds[] = {
        {"Fifo", Kind::Fifo}, {"DevZero", Kind::DevZero}, {"Directory", Kind::Directory}, {"OverSize", Kind::OverSize}};
    std::vector<ReaderCase> cases;
    static std::vector<std::string> names;
    names.reserve(64);
    for (const Reader& reader : readers) {
        for (const auto& [kindName, kind] : kinds) {
            names.push_back(std::string(reader.Name) + kindName);
            cases.push_back({names.back().c_str(), reader.Place, kind, reader.Exit, reader.Line});
        }
    }
    return cases;
}

INSTANTIATE_TEST_SUITE_P(Table, GameReaders, ::testing::ValuesIn(Cases()),
                         [](const auto& info) { return std::string(info.param.Name); });

} // namespace
