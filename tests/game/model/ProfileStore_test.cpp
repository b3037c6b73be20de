// Saving and loading profile.json: nothing on disk is ever lost.
#include "TempFolder.h"

#include "game/model/ProfileDefaults.h"
#include "game/model/ProfileSerializer.h"
#include "game/model/ProfileStore.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fstream>
#include <sstream>
#include <sys/stat.h>
#include <unistd.h>

namespace Game::Model {
namespace {

namespace fs = std::filesystem;
using Testing::TempFolder;

// These tests run a ProfileStore on a temporary folder and compare the files it leaves with the
// profile it loads. Save puts the new profile in profile.json and keeps the replaced one as
// profile.json.bak; Load falls back to that backup when profile.json is missing, unreadable or
// empty. The fixture supplies the folder, a fixed clock and a log collector, and some tests swap
// in a write function that fails halfway. Profiles are told apart by their Xp, so an expected Xp
// shows which save survived. Several tests depend on the exact order of saves, because each
// successful save over an existing file shifts the backup by one.
std::string ReadText(const fs::path& file)
{
    std::ifstream stream(file, std::ios::binary);
    std::ostringstream text;
    // Inserting an empty buffer sets the fail state on text, but str() still returns "". A file
    // that cannot be opened also reads as "", so callers that care about existence check it
    // separately.
    text << stream.rdbuf();
    return text.str();
}

// Truncates an existing file in place, so it keeps its inode and any other hard links see the new
// content. The temporary stream closes at the end of the statement, which flushes the text before
// the next line of a test runs.
void WriteText(const fs::path& file, const std::string& text) { std::ofstream(file, std::ios::binary) << text; }

// Identifies the file behind a path, so two names of one hard-linked file compare equal. A failed
// stat gives 0.
ino_t Inode(const fs::path& file)
{
    struct stat info {};
    return ::stat(file.c_str(), &info) == 0 ? info.st_ino : 0;
}

// The backup is a file of its own: writing into profile.json in place must
// never change it.
void ExpectIndependentBackup(const ProfileStore& store)
{
    // Has to come first: with the backup missing, Inode would give 0 and the inequality below
    // would pass. A failed ASSERT returns from this helper, not from the calling test.
    ASSERT_TRUE(fs::exists(store.BackupPath()));
    EXPECT_NE(Inode(store.BackupPath()), Inode(store.ProfilePath()));
    struct stat info {};
    ASSERT_EQ(::stat(store.BackupPath().c_str(), &info), 0);
    // A link count of 1 means no other name leads to the backup's data, not even a temporary name
    // left in the folder.
    EXPECT_EQ(info.st_nlink, 1u);
}

// Google Test builds a new fixture object for each test, so Lines starts empty every time. Stores
// made from Options() write their log into that object and must not outlive it.
class ProfileStoreTest : public ::testing::Test {
protected:
    ProfileStore::Options Options()
    {
        ProfileStore::Options options;
        // An hour away from UTC, so a file name stamped in zone time would differ from the 031509Z
        // that the tests expect.
        options.Zone = FixedZone(std::chrono::minutes(60));
        // The view is copied into Lines during the call, so it need not stay valid afterwards.
        options.Log = [this](LogSeverity, std::string_view line) { Lines += std::string(line) + "\n"; };
        // 2026-12-30 03:15:09 UTC
        options.Now = [] {
            // 11709 seconds are 3 * 3600 + 15 * 60 + 9, that is 03:15:09. The clock never
            // advances, which makes the names of files moved aside predictable and lets two faults
            // fall in the same second.
            return UtcTime(date::sys_days(date::year(2026) / 12 / 30).time_since_epoch() + std::chrono::seconds(11709));
        };
        return options;
    }

    PlayerModel WithXp(int xp)
    {
        PlayerModel profile = NewProfile();
        profile.Xp = xp;
        return profile;
    }

    // Lists names without their paths, folders included, so a comparison with the full list also
    // catches stray temporary files.
    std::vector<std::string> FolderContent() const
    {
        std::vector<std::string> names;
        for (const auto& entry : fs::directory_iterator(Folder.Path())) {
            names.push_back(entry.path().filename().string());
        }
        // directory_iterator gives entries in no specified order; the expected lists are written
        // in sorted order.
        std::sort(names.begin(), names.end());
        return names;
    }

    TempFolder Folder;
    std::string Lines;
};

TEST_F(ProfileStoreTest, NoFileGivesNewProfileAndWritesNothing)
{
    ProfileStore store(Folder.Path(), Options());
    const ProfileStore::LoadResult loaded = store.Load();
    EXPECT_EQ(loaded.Source, ProfileStore::Sources::NewNoFile);
    // The two profiles are compared through their serialized text, which covers every field the
    // serializer writes.
    EXPECT_EQ(ProfileSerializer::Write(loaded.Profile), ProfileSerializer::Write(NewProfile()));
    EXPECT_TRUE(FolderContent().empty());
}

TEST_F(ProfileStoreTest, SaveThenLoadKeepsThePreviousFileAsBackup)
{
    ProfileStore store(Folder.Path(), Options());
    ASSERT_TRUE(store.Save(WithXp(1)));
    // The first save has no earlier file to keep, so no backup appears. The second save turns Xp 1
    // into the backup.
    EXPECT_EQ(FolderContent(), (std::vector<std::string>{"profile.json"}));
    ASSERT_TRUE(store.Save(WithXp(2)));
    EXPECT_EQ(FolderContent(), (std::vector<std::string>{"profile.json", "profile.json.bak"}));
    EXPECT_EQ(ReadText(store.ProfilePath()), ProfileSerializer::Write(WithXp(2)));
    EXPECT_EQ(ReadText(store.BackupPath()), ProfileSerializer::Write(WithXp(1)));
    const ProfileStore::LoadResult loaded = store.Load();
    EXPECT_EQ(loaded.Source, ProfileStore::Sources::File);
    EXPECT_EQ(loaded.Profile.Xp, 2);
}

TEST_F(ProfileStoreTest, WriteFailingHalfwayLeavesTheFileUntouchedAndIsReported)
{
    for (const int failure : {ENOSPC, EACCES, EIO}) {
        ProfileStore good(Folder.Path(), Options());
        ASSERT_TRUE(good.Save(WithXp(1)));
        const std::string before = ReadText(good.ProfilePath());

        ProfileStore::Options options = Options();
        // Stands in for the write call and follows its contract: -1 with errno set on failure.
        // Half of the data really lands in the temporary file, so the save has a partial file to
        // clean up.
        options.Write = [failure](int fd, const char* data, std::size_t size) -> long {
            if (::write(fd, data, size / 2) < 0)
                return -1; // half of it reaches the disk
            // Set after the real write, because that call could change errno. The store's message
            // must contain the text for this very value.
            errno = failure;
            return -1;
        };
        ProfileStore failing(Folder.Path(), options);
        const FileStatus status = failing.Save(WithXp(2));
        EXPECT_FALSE(status.Ok);
        EXPECT_NE(status.Error.find(std::strerror(failure)), std::string::npos) << status.Error;
        EXPECT_EQ(ReadText(good.ProfilePath()), before);
        // The partial data went to the temporary name, which has to be gone once the save has
        // failed.
        EXPECT_FALSE(fs::exists(Folder / "profile.json.tmp"));
        EXPECT_NE(Lines.find("(profile) save failed, profile.json unchanged: "), std::string::npos) << Lines;
        EXPECT_EQ(good.Load().Profile.Xp, 1);
    }
}

TEST_F(ProfileStoreTest, BackupIsAnIndependentFileHoldingThePreviousSave)
{
    ProfileStore store(Folder.Path(), Options());
    ASSERT_TRUE(store.Save(WithXp(1)));
    ASSERT_TRUE(store.Save(WithXp(2)));
    ExpectIndependentBackup(store);

    // A disk that fills up halfway through the next save changes neither file.
    ProfileStore::Options options = Options();
    options.Write = [](int fd, const char* data, std::size_t size) -> long {
        if (::write(fd, data, size / 2) < 0)
            return -1;
        errno = ENOSPC;
        return -1;
    };
    // A second store on the same folder, so both work on the same two files. At this point
    // profile.json holds Xp 2 and the backup Xp 1, and the failed save of Xp 3 must not shift
    // them.
    ProfileStore full(Folder.Path(), options);
    EXPECT_FALSE(full.Save(WithXp(3)).Ok);
    ExpectIndependentBackup(store);
    EXPECT_EQ(ReadText(store.BackupPath()), ProfileSerializer::Write(WithXp(1)));

    // Damage done to profile.json in place leaves the backup whole.
    {
        // Opening with both in and out avoids truncation and keeps the inode. The 8 characters
        // overwrite the start of the JSON and leave the rest; a backup sharing that inode would be
        // damaged too.
        std::ofstream inPlace(store.ProfilePath(), std::ios::binary | std::ios::in | std::ios::out);
        inPlace << "{garbage";
    }
    EXPECT_EQ(ReadText(store.BackupPath()), ProfileSerializer::Write(WithXp(1)));
    EXPECT_EQ(store.Load().Profile.Xp, 1);
}

// A save killed after profile.json was replaced but before the replaced file
// was renamed to the backup: the load completes it.
TEST_F(ProfileStoreTest, SaveStoppedBeforeItsLastRenameIsCompletedByTheLoad)
{
    ProfileStore store(Folder.Path(), Options());
    ASSERT_TRUE(store.Save(WithXp(1)));
    ASSERT_TRUE(store.Save(WithXp(3)));
    // Rebuilds the interrupted state by hand: profile.json has Xp 3, the backup still has Xp 1,
    // and the replaced Xp 2 waits under the temporary name. Load must rename the latter over the
    // backup, moving it from 1 to 2.
    WriteText(Folder / "profile.json.bak", ProfileSerializer::Write(WithXp(1)));
    WriteText(Folder / "profile.json.bak.tmp", ProfileSerializer::Write(WithXp(2)));

    EXPECT_EQ(store.Load().Profile.Xp, 3);
    EXPECT_EQ(FolderContent(), (std::vector<std::string>{"profile.json", "profile.json.bak"}));
    EXPECT_EQ(ReadText(store.BackupPath()), ProfileSerializer::Write(WithXp(2)));
    ExpectIndependentBackup(store);
}

TEST_F(ProfileStoreTest, LeftoversOfAnInterruptedSaveAreCleanedUp)
{
    ProfileStore store(Folder.Path(), Options());
    ASSERT_TRUE(store.Save(WithXp(1)));
    // What an older build left after a crash: the backup's temporary name as a
    // second name of profile.json, and the backup itself linked to it.
    ASSERT_EQ(::link(store.ProfilePath().c_str(), (Folder / "profile.json.bak.tmp").c_str()), 0);
    // One inode now has three names. The save has to replace or remove names rather than write
    // through them, since writing into any of them would change profile.json as well.
    ASSERT_EQ(::link(store.ProfilePath().c_str(), store.BackupPath().c_str()), 0);
    WriteText(Folder / "profile.json.tmp", "{half a sa");

    ASSERT_TRUE(store.Save(WithXp(2)));
    EXPECT_EQ(FolderContent(), (std::vector<std::string>{"profile.json", "profile.json.bak"}));
    ExpectIndependentBackup(store);
    EXPECT_EQ(ReadText(store.BackupPath()), ProfileSerializer::Write(WithXp(1)));
    EXPECT_EQ(store.Load().Profile.Xp, 2);
}

TEST_F(ProfileStoreTest, FolderThatCannotBeWrittenIsReported)
{
    // The store does not create a missing folder; the save fails when it opens its temporary file.
    ProfileStore store(Folder / "missing-folder", Options());
    const FileStatus status = store.Save(WithXp(1));
    EXPECT_FALSE(status.Ok);
    EXPECT_NE(status.Error.find("cannot create profile.json.tmp"), std::string::npos) << status.Error;
}

TEST_F(ProfileStoreTest, ProfileWithoutTitleFailsTheSaveNotTheFile)
{
    ProfileStore store(Folder.Path(), Options());
    ASSERT_TRUE(store.Save(WithXp(1)));
    PlayerModel odd = WithXp(2);
    // Level creates "L" on first use, so the pointer is not null. The reference to the new trick
    // stays valid because nothing else is appended before its element is added.
    TrickStat& trick = odd.Stats.Level("L")->Rides.emplace_back().Tricks.emplace_back();
    auto air = std::make_unique<AirElement>();
    air->Trick = Tricks::TrickTypes::Spin;
    // 77 has no name the serializer could write, so the save fails on the content rather than on
    // the disk, and the stored Xp 1 stays loadable.
    air->Grabs = {static_cast<Tricks::GrabTypes>(77)};
    trick.Elements.push_back(std::move(air));
    EXPECT_FALSE(store.Save(odd).Ok);
    EXPECT_EQ(store.Load().Profile.Xp, 1);
}

// One kind of damaged profile.json. Name becomes the test's suffix and Content is written to the
// file byte for byte.
struct FaultCase {
    const char* Name;
    std::string Content;
};

class UnreadableProfile : public ProfileStoreTest, public ::testing::WithParamInterface<FaultCase> {};

TEST_P(UnreadableProfile, IsMovedAsideAndTheBackupUsed)
{
    ProfileStore store(Folder.Path(), Options());
    ASSERT_TRUE(store.Save(WithXp(1)));
    ASSERT_TRUE(store.Save(WithXp(2))); // backup now holds Xp 1
    WriteText(store.ProfilePath(), GetParam().Content);

    const ProfileStore::LoadResult loaded = store.Load();
    EXPECT_EQ(loaded.Source, ProfileStore::Sources::Backup);
    EXPECT_EQ(loaded.Profile.Xp, 1);
    const fs::path aside = Folder / "profile.json.corrupt-20261230T031509Z";
    EXPECT_EQ(loaded.MovedAside, aside);
    EXPECT_EQ(ReadText(aside), GetParam().Content);
    // Load returns the backup's profile without writing it back, so profile.json stays absent
    // until the next save.
    EXPECT_FALSE(fs::exists(store.ProfilePath()));
    EXPECT_NE(Lines.find("(profile) cannot read profile.json: "), std::string::npos) << Lines;
    EXPECT_NE(Lines.find("kept as profile.json.corrupt-20261230T031509Z"), std::string::npos) << Lines;

    // The next save writes profile.json again and leaves the old backup alone.
    ASSERT_TRUE(store.Save(WithXp(3)));
    EXPECT_EQ(store.Load().Profile.Xp, 3);
    EXPECT_EQ(ReadText(store.BackupPath()), ProfileSerializer::Write(WithXp(1)));
}

// Two rows are broken JSON, cut off after a key or before the closing brace. The other two parse
// as JSON but do not fit the model: text where Xp needs a number, and an element type that is not
// accepted.
INSTANTIATE_TEST_SUITE_P(
    Table, UnreadableProfile,
    ::testing::Values(FaultCase{"Malformed", R"({"Xp":12,"Name":)"}, FaultCase{"WrongType", R"({"Xp":"lots"})"},
                      FaultCase{"UnknownElementType",
                                R"({"Stats":{"Levels":[{"Rides":[{"Tricks":[{"aElements":[{"Type":4}]}]}]}]}})"},
                      FaultCase{"Truncated", std::string(R"({"Name":"Guest","Xp":100)")}),
    [](const auto& info) { return std::string(info.param.Name); });

TEST_F(ProfileStoreTest, UnreadableWithoutUsableBackupStartsNewAndKeepsBoth)
{
    ProfileStore store(Folder.Path(), Options());
    WriteText(store.ProfilePath(), "{broken");
    WriteText(store.BackupPath(), "[also broken]");
    const ProfileStore::LoadResult loaded = store.Load();
    EXPECT_EQ(loaded.Source, ProfileStore::Sources::NewAfterFault);
    EXPECT_EQ(loaded.Profile.Xp, 10000);
    // The unreadable backup stays under its own name; profile.json is the one renamed. The Xp of
    // 10000 above is the new profile's value.
    EXPECT_EQ(FolderContent(), (std::vector<std::string>{"profile.json.bak", "profile.json.corrupt-20261230T031509Z"}));
    EXPECT_NE(Lines.find("cannot read profile.json.bak either"), std::string::npos) << Lines;
}

TEST_F(ProfileStoreTest, TwoFaultsInOneSecondKeepBothFiles)
{
    ProfileStore store(Folder.Path(), Options());
    WriteText(store.ProfilePath(), "{first");
    store.Load();
    WriteText(store.ProfilePath(), "{second");
    // The clock stands still, so the second fault wants the name already taken by the first. The
    // "-1" suffix keeps the rename from overwriting "{first".
    EXPECT_EQ(store.Load().MovedAside.filename(), "profile.json.corrupt-20261230T031509Z-1");
    EXPECT_EQ(ReadText(Folder / "profile.json.corrupt-20261230T031509Z"), "{first");
}

TEST_F(ProfileStoreTest, AFolderInPlaceOfTheFileIsUnreadable)
{
    ProfileStore store(Folder.Path(), Options());
    // The path exists but cannot be read as a file. Moving the whole folder aside frees the name,
    // and the save below can then put a regular file there.
    fs::create_directories(store.ProfilePath());
    const ProfileStore::LoadResult loaded = store.Load();
    EXPECT_EQ(loaded.Source, ProfileStore::Sources::NewAfterFault);
    EXPECT_EQ(loaded.Problem, "profile.json: is a directory");
    EXPECT_TRUE(fs::is_directory(loaded.MovedAside));
    EXPECT_TRUE(store.Save(WithXp(5)));
    EXPECT_EQ(store.Load().Profile.Xp, 5);
}

TEST_F(ProfileStoreTest, EmptyOrNullDocumentWithoutBackupStartsNewAndIsNotKept)
{
    // None of these holds a profile: no text, white space, a JSON null, or a UTF-8 byte order mark
    // alone. With no backup, Load deletes the file instead of moving it aside, so each round
    // starts with an empty folder.
    for (const char* content : {"", "  \n", "null", "\xEF\xBB\xBF"}) {
        ProfileStore store(Folder.Path(), Options());
        WriteText(store.ProfilePath(), content);
        const ProfileStore::LoadResult loaded = store.Load();
        EXPECT_EQ(loaded.Source, ProfileStore::Sources::NewEmptyFile) << content;
        EXPECT_EQ(loaded.Profile.Xp, 10000);
        EXPECT_TRUE(FolderContent().empty()) << content;
    }
}

TEST_F(ProfileStoreTest, EmptyOrNullDocumentWithReadableBackupUsesTheBackup)
{
    int round = 0;
    for (const char* content : {"", " \t\r\n ", "null", " null\n", "\xEF\xBB\xBF"}) {
        SCOPED_TRACE(content);
        // Every round shares one folder and one fixed time. Without clearing it, the file moved
        // aside earlier would still hold the stamped name, and the next one would get a suffix.
        fs::remove_all(Folder.Path());
        fs::create_directories(Folder.Path());
        ProfileStore store(Folder.Path(), Options());
        ASSERT_TRUE(store.Save(WithXp(1)));
        ASSERT_TRUE(store.Save(WithXp(2)));
        WriteText(store.ProfilePath(), content);

        const ProfileStore::LoadResult loaded = store.Load();
        EXPECT_EQ(loaded.Source, ProfileStore::Sources::Backup);
        EXPECT_EQ(loaded.Profile.Xp, 1);
        // Unlike the case without a backup, the empty file is kept under the stamped name.
        EXPECT_EQ(loaded.MovedAside, Folder / "profile.json.corrupt-20261230T031509Z");
        EXPECT_EQ(ReadText(loaded.MovedAside), content);

        // Saves after it never turn the empty file into the backup.
        for (int xp = 3; xp < 6; ++xp) {
            ASSERT_TRUE(store.Save(WithXp(xp)));
        }
        EXPECT_EQ(ReadText(store.BackupPath()), ProfileSerializer::Write(WithXp(4)));
        ++round;
    }
    EXPECT_EQ(round, 5);
}

// Element is the JSON of a single trick element, and Field is the end of the path that the load
// problem must name.
struct UnwritableCase {
    const char* Name;
    const char* Element;
    const char* Field;
};

class UnwritableTrickValue : public ProfileStoreTest, public ::testing::WithParamInterface<UnwritableCase> {};

// A value the writer cannot name would load and then fail every save of the
// session; it is refused at load so the backup carries the progress on.
TEST_P(UnwritableTrickValue, IsRefusedAtLoadAndTheBackupUsed)
{
    ProfileStore store(Folder.Path(), Options());
    ASSERT_TRUE(store.Save(WithXp(1)));
    ASSERT_TRUE(store.Save(WithXp(2)));
    // Wraps the element in one level, one ride and one trick, so every index in the reported path
    // before the field is 0.
    WriteText(store.ProfilePath(), std::string(R"({"Xp":2,"Stats":{"Levels":[{"Rides":[{"Tricks":[{"aElements":[)") +
                                       GetParam().Element + "]}]}]}]}}");

    const ProfileStore::LoadResult loaded = store.Load();
    EXPECT_EQ(loaded.Source, ProfileStore::Sources::Backup);
    EXPECT_EQ(loaded.Profile.Xp, 1);
    EXPECT_NE(loaded.Problem.find(std::string("Stats.Levels[0].Rides[0].Tricks[0].aElements[0].") + GetParam().Field),
              std::string::npos)
        << loaded.Problem;
    // The profile taken from the backup must itself be writable, or the session could still not
    // save.
    EXPECT_TRUE(store.Save(loaded.Profile).Ok);
}

// The reported index points at the bad value, not at the list: in [2,99] the 2 is accepted and 99
// fails as Grabs[1]. Sliding 0 is refused just like 99.
INSTANTIATE_TEST_SUITE_P(Table, UnwritableTrickValue,
                         ::testing::Values(UnwritableCase{"Grab", R"({"Type":1,"Trick":1,"Grabs":[2,99]})", "Grabs[1]"},
                                           UnwritableCase{"NegativeGrab", R"({"Type":1,"Grabs":[-2]})", "Grabs[0]"},
                                           UnwritableCase{"Slide", R"({"Type":2,"Sliding":99})", "Sliding"},
                                           UnwritableCase{"SlideNone", R"({"Type":2,"Sliding":0})", "Sliding"}),
                         [](const auto& info) { return std::string(info.param.Name); });

TEST_F(ProfileStoreTest, MissingFileWithBackupUsesTheBackup)
{
    ProfileStore store(Folder.Path(), Options());
    ASSERT_TRUE(store.Save(WithXp(1)));
    ASSERT_TRUE(store.Save(WithXp(2)));
    // Losing profile.json alone is not a fresh start: a new profile comes from a missing file when
    // there is no backup either.
    fs::remove(store.ProfilePath());
    const ProfileStore::LoadResult loaded = store.Load();
    EXPECT_EQ(loaded.Source, ProfileStore::Sources::Backup);
    EXPECT_EQ(loaded.Profile.Xp, 1);
}

TEST_F(ProfileStoreTest, StoredProfileIsUsedAsStored)
{
    ProfileStore store(Folder.Path(), Options());
    // Fields left out of the JSON load as zero or as no value, and an empty list stays empty.
    WriteText(store.ProfilePath(), R"({"Skills":{"AccelerationBooster":3},"AssetsOwned":[]})");
    const ProfileStore::LoadResult loaded = store.Load();
    EXPECT_EQ(loaded.Source, ProfileStore::Sources::File);
    EXPECT_EQ(loaded.Profile.Skills.AccelerationBooster(), 3);
    EXPECT_EQ(loaded.Profile.Skills.Balance(), 0);
    EXPECT_TRUE(loaded.Profile.AssetsOwned.empty());
    EXPECT_FALSE(loaded.Profile.Name.has_value());
}

} // namespace
} // namespace Game::Model
