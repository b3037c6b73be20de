// Opening files for reading: only regular files, never more than the limit,
// and nothing that would block (a FIFO without a writer) or never end (/dev/zero).
#include "engine/files/MoveAside.h"
#include "engine/files/RegularFile.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sys/stat.h>

namespace Engine::Files {
namespace {

namespace fs = std::filesystem;

// Gives each test its own directory, named after the test. It is emptied before use as well, so
// files left by an interrupted run cannot affect the result.
class RegularFileTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        _dir = fs::path(GLACEMUT_TEST_OUTPUT_DIR) / "engine_files" /
               ::testing::UnitTest::GetInstance()->current_test_info()->name();
        fs::remove_all(_dir);
        fs::create_directories(_dir);
    }
    void TearDown() override { fs::remove_all(_dir); }

    // Binary mode stores the bytes unchanged. The temporary stream closes at the end of its
    // statement, so the contents are written out before the path is returned. An existing file of
    // that name is overwritten.
    std::string Make(const std::string& name, const std::string& text)
    {
        std::ofstream((_dir / name).string(), std::ios::binary) << text;
        return (_dir / name).string();
    }

    fs::path _dir;
};

TEST_F(RegularFileTest, ReadsRegularFilesWholeAndBytesAsStored)
{
    std::string error;
    EXPECT_EQ(ReadWhole(Make("a.json", "\xEF\xBB\xBF{}"), c_dataFileLimit, error), "\xEF\xBB\xBF{}");
    // An empty file is a successful read of no bytes, distinct from the nullopt that reports a
    // failure.
    EXPECT_EQ(ReadWhole(Make("empty.json", ""), c_dataFileLimit, error), "");
    fs::create_symlink(_dir / "a.json", _dir / "link.json");
    EXPECT_EQ(ReadWhole((_dir / "link.json").string(), c_dataFileLimit, error), "\xEF\xBB\xBF{}");
    EXPECT_EQ(KindOf((_dir / "link.json").string()), Kind::Regular);
}

TEST_F(RegularFileTest, ReadsAtAnOffsetWithoutASharedPosition)
{
    std::string error;
    const std::optional<OpenFile> file = OpenForReading(Make("bytes.bin", "0123456789"), c_dataFileLimit, error);
    ASSERT_TRUE(file) << error;
    char buffer[8] = {};
    EXPECT_EQ(file->ReadAt(6, buffer, 3), 3u);
    EXPECT_EQ(std::string(buffer, 3), "678");
    // Another read from the start is not moved by the one before.
    EXPECT_EQ(file->ReadAt(0, buffer, 2), 2u);
    EXPECT_EQ(std::string(buffer, 2), "01");
    // Across the end: what there is; past it: nothing.
    EXPECT_EQ(file->ReadAt(8, buffer, 8), 2u);
    // Only two bytes were read, so only those are compared; the rest of the buffer is not part of
    // the result.
    EXPECT_EQ(std::string(buffer, 2), "89");
    EXPECT_EQ(file->ReadAt(10, buffer, 8), 0u);
    EXPECT_EQ(file->ReadAt(1000, buffer, 8), 0u);
}

// Name does double duty: it selects the entry the test builds and becomes the suffix of the test's
// name, so it must be unique and usable as a test name. Expected is the whole error text, not a
// part of it.
struct Refusal {
    const char* Name;
    const char* Expected;
};

class RefusedEntry : public RegularFileTest, public ::testing::WithParamInterface<Refusal> {};

TEST_P(RefusedEntry, IsRefusedWithItsReason)
{
    const std::string name = GetParam().Name;
    std::string path = (_dir / "entry").string();
    if (name == "fifo") {
        ASSERT_EQ(::mkfifo(path.c_str(), 0600), 0);
    } else if (name == "devzero") {
        path = "/dev/zero";
    } else if (name == "symlinkToDevZero") {
        // The link itself is allowed, as the symlink test above shows; what counts is the kind of
        // file it leads to.
        fs::create_symlink("/dev/zero", path);
    } else if (name == "symlinkToFifo") {
        ASSERT_EQ(::mkfifo((_dir / "fifo").c_str(), 0600), 0);
        fs::create_symlink(_dir / "fifo", path);
    } else if (name == "directory") {
        fs::create_directories(path);
    } else if (name == "overLimit") {
        // One byte over the 2048 passed below, so the limit is tested right at its edge.
        path = Make("big.json", std::string(2049, ' '));
    } else if (name == "missing") {
        path = (_dir / "missing.json").string();
    }
    std::string error;
    EXPECT_EQ(ReadWhole(path, 2048, error), std::nullopt);
    EXPECT_EQ(error, GetParam().Expected);
    // Cleared so that the second check cannot pass on the message left by ReadWhole. Both ways of
    // opening must refuse with the same reason.
    error.clear();
    EXPECT_EQ(OpenForReading(path, 2048, error), std::nullopt);
    EXPECT_EQ(error, GetParam().Expected);
}

INSTANTIATE_TEST_SUITE_P(Table, RefusedEntry,
                         ::testing::Values(Refusal{"fifo", "not a regular file"},
                                           Refusal{"devzero", "not a regular file"},
                                           Refusal{"symlinkToDevZero", "not a regular file"},
                                           Refusal{"symlinkToFifo", "not a regular file"},
                                           Refusal{"directory", "is a directory"},
                                           Refusal{"overLimit", "is 2049 bytes, over the 2 KB limit"},
                                           Refusal{"missing", "cannot open: No such file or directory"}),
                         [](const auto& info) { return std::string(info.param.Name); });

TEST(SizeText, NamesSizesPlainly)
{
    EXPECT_EQ(SizeText(17), "17 bytes");
    // 3077 bytes is slightly more than 3 KB; the small remainder is dropped and no ".0" is shown,
    // while the half megabyte below does appear as a decimal.
    EXPECT_EQ(SizeText(3 * 1024 + 5), "3 KB");
    EXPECT_EQ(SizeText(c_profileLimit), "256 MB");
    EXPECT_EQ(SizeText(c_dataFileLimit + 512 * 1024), "64.5 MB");
}

TEST_F(RegularFileTest, MovedAsideFilesNeverReplaceEachOther)
{
    // 11709 seconds are 3 h 15 min 9 s, which gives the 031509 in the expected name. The time is
    // fixed, so all three moves compete for the same name.
    const auto now = std::chrono::sys_days(std::chrono::year(2026) / 12 / 30) + std::chrono::seconds(11709);
    std::vector<std::string> kept;
    for (const char* text : {"one", "two", "three"}) {
        // The previous round moved settings.json away, so each round creates it afresh with its
        // own text.
        const std::string file = Make("settings.json", text);
        std::string error;
        kept.push_back(MoveAside(file, now, error));
        ASSERT_FALSE(kept.back().empty()) << error;
    }
    const std::string base = (_dir / "settings.json.corrupt-20261230T031509Z").string();
    // The first file takes the plain name and later ones count up from -1.
    EXPECT_EQ(kept, (std::vector<std::string>{base, base + "-1", base + "-2"}));
    std::string error;
    // Reading back "two" shows that the suffix follows the order of the moves and that the third
    // move left the second file intact.
    EXPECT_EQ(ReadWhole(base + "-1", 100, error), "two");
    EXPECT_FALSE(fs::exists(_dir / "settings.json"));
}

} // namespace
} // namespace Engine::Files
