// The profile survives a crash at any moment of a save.
//
//   profile_crash_test run FOLDER   kills a saving child 200 times and checks
//                                   the profile after each kill
//   profile_crash_test save FOLDER  the child: saves a growing profile in a
//                                   loop, printing each save's number once it
//                                   has returned
//
// After a SIGKILL the stored profile must load from profile.json itself and
// hold either the last save the child reported or the one it was making, and
// profile.json.bak must be a file of its own (another inode, one link) holding
// the save before it. At the end a save that hits a full disk must leave both
// files as they were.
// The kill moments come from a fixed seed, so a failure repeats. This file is
// .cc so that the glob of the module's GoogleTest sources leaves it out: it
// has its own main and runs as its own ctest entry.
#include "game/model/ProfileDefaults.h"
#include "game/model/ProfileSerializer.h"
#include "game/model/ProfileStore.h"

#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <random>
#include <signal.h>
#include <string>
#include <sys/stat.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace {

using namespace Game::Model;

constexpr int c_kills = 200;

ProfileStore::Options QuietOptions()
{
    ProfileStore::Options options;
    options.Zone = FixedZone(std::chrono::minutes(0));
    options.Log = [](LogSeverity, std::string_view) {};
    return options;
}

// The save number is kept in ComeBackNotification; save n holds n rides.
int SaveNumber(const PlayerModel& profile) { return profile.ComeBackNotification; }

int CountRides(const PlayerModel& profile)
{
    const LevelStat* level = profile.Stats.FindLevel("Crash");
    return level == nullptr ? 0 : static_cast<int>(level->Rides.size());
}

int Save(const std::filesystem::path& folder)
{
    ProfileStore store(folder, QuietOptions());
    PlayerModel profile = store.Load().Profile;
    while (true) {
        const int next = SaveNumber(profile) + 1;
        profile.ComeBackNotification = next;
        profile.Xp = next * 7;
        RideStat& ride = profile.Stats.Level("Crash")->Rides.emplace_back();
        ride.TimeSec = static_cast<float>(next);
        for (int t = 0; t < 3; ++t) {
            TrickStat& trick = ride.Tricks.emplace_back();
            trick.Result = Game::Tricks::TrickResults::Success;
            auto spin = std::make_unique<AirElement>();
            spin->Trick = Game::Tricks::TrickTypes::Spin;
            spin->Turns = 1 + t;
            spin->Score = 10 * (1 + t);
            trick.Elements.push_back(std::move(spin));
        }
        const FileStatus status = store.Save(profile);
        if (!status) {
            std::fprintf(stderr, "save %d failed: %s\n", next, status.Error.c_str());
            return 1;
        }
        const std::string line = std::to_string(next) + "\n";
        if (::write(STDOUT_FILENO, line.data(), line.size()) < 0) {
            return 1;
        }
    }
}

struct stat Inspect(const std::filesystem::path& file)
{
    struct stat info {};
    if (::stat(file.c_str(), &info) != 0) {
        info.st_ino = 0;
    }
    return info;
}

// The backup after a save of number `current` has been loaded: its own file
// with the save before (a save killed between its last two renames is
// completed by the load).
std::string CheckBackup(const std::filesystem::path& folder, int current)
{
    ProfileStore probe(folder, QuietOptions());
    if (current <= 1) {
        return {};
    }
    const struct stat main = Inspect(probe.ProfilePath());
    const struct stat backup = Inspect(probe.BackupPath());
    if (backup.st_ino == 0) {
        return "no profile.json.bak after save " + std::to_string(current);
    }
    if (backup.st_ino == main.st_ino || backup.st_nlink != 1) {
        return "profile.json.bak shares its inode (" + std::to_string(backup.st_nlink) + " links)";
    }
    std::string problem;
    const std::optional<MappedFile> text = AtomicFile::Map(probe.BackupPath(), problem);
    if (!text) {
        return "profile.json.bak cannot be read: " + problem;
    }
    const std::optional<PlayerModel> held = ProfileSerializer::Read(text->Text(), FixedZone(std::chrono::minutes(0)));
    const int number = held ? SaveNumber(*held) : -1;
    if (number != current - 1) {
        return "profile.json.bak holds save " + std::to_string(number) + " beside save " + std::to_string(current);
    }
    return {};
}

// A save that runs out of disk space halfway changes neither file.
int CheckDiskFull(const std::filesystem::path& folder, int current)
{
    ProfileStore::Options options = QuietOptions();
    options.Write = [](int fd, const char* data, std::size_t size) -> long {
        if (::write(fd, data, size / 2) < 0)
            return -1;
        errno = ENOSPC;
        return -1;
    };
    ProfileStore store(folder, options);
    ProfileStore::LoadResult loaded = store.Load();
    loaded.Profile.ComeBackNotification = current + 1;
    if (store.Save(loaded.Profile).Ok) {
        std::fprintf(stderr, "the disk-full save succeeded\n");
        return 1;
    }
    const std::string problem = CheckBackup(folder, current);
    if (!problem.empty() || SaveNumber(store.Load().Profile) != current) {
        std::fprintf(stderr, "after a disk-full save: %s\n", problem.c_str());
        return 1;
    }
    return 0;
}

// Reads whatever the child printed so far; returns the last complete number.
int LastReported(int pipe, std::string& pending, int last)
{
    char buffer[4096];
    while (true) {
        const ssize_t got = ::read(pipe, buffer, sizeof buffer);
        if (got <= 0) {
            break;
        }
        pending.append(buffer, static_cast<std::size_t>(got));
    }
    std::size_t end;
    while ((end = pending.find('\n')) != std::string::npos) {
        last = std::stoi(pending.substr(0, end));
        pending.erase(0, end + 1);
    }
    return last;
}

int Run(const char* self, const std::filesystem::path& folder)
{
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    std::mt19937 random(20261230);
    std::uniform_int_distribution<int> delayMicroseconds(0, 40000);
    int reported = 0;
    for (int kill = 1; kill <= c_kills; ++kill) {
        int fds[2];
        if (::pipe(fds) != 0) {
            std::perror("pipe");
            return 1;
        }
        const pid_t child = ::fork();
        if (child == 0) {
            ::dup2(fds[1], STDOUT_FILENO);
            ::close(fds[0]);
            ::close(fds[1]);
            ::execl(self, self, "save", folder.c_str(), static_cast<char*>(nullptr));
            _exit(127);
        }
        ::close(fds[1]);
        std::this_thread::sleep_for(std::chrono::microseconds(delayMicroseconds(random)));
        ::kill(child, SIGKILL);
        int status = 0;
        ::waitpid(child, &status, 0);
        std::string pending;
        reported = LastReported(fds[0], pending, reported);
        ::close(fds[0]);
        if (!WIFSIGNALED(status)) {
            std::fprintf(stderr, "kill %d: the saver ended by itself (status %d)\n", kill, status);
            return 1;
        }

        ProfileStore store(folder, QuietOptions());
        const ProfileStore::LoadResult loaded = store.Load();
        const int number = SaveNumber(loaded.Profile);
        const bool expectedSource = loaded.Source == ProfileStore::Sources::File ||
                                    (reported == 0 && loaded.Source == ProfileStore::Sources::NewNoFile);
        if (!expectedSource || (number != reported && number != reported + 1) || CountRides(loaded.Profile) != number ||
            loaded.Profile.Xp != (number == 0 ? 10000 : number * 7)) {
            std::fprintf(stderr, "kill %d: reported save %d, loaded save %d with %d rides (source %d, %s)\n", kill,
                         reported, number, CountRides(loaded.Profile), static_cast<int>(loaded.Source),
                         loaded.Problem.c_str());
            return 1;
        }
        if (const std::string problem = CheckBackup(folder, number); !problem.empty()) {
            std::fprintf(stderr, "kill %d: %s\n", kill, problem.c_str());
            return 1;
        }
        reported = number;
    }
    if (CheckDiskFull(folder, reported) != 0) {
        return 1;
    }
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        if (entry.path().filename().string().rfind(ProfileStore::c_corruptPrefix, 0) == 0) {
            std::fprintf(stderr, "a file was moved aside: %s\n", entry.path().c_str());
            return 1;
        }
    }
    std::printf("%d kills, %d saves survived\n", c_kills, reported);
    std::filesystem::remove_all(folder);
    return 0;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc == 3 && std::strcmp(argv[1], "save") == 0) {
        return Save(argv[2]);
    }
    if (argc == 3 && std::strcmp(argv[1], "run") == 0) {
        return Run(argv[0], argv[2]);
    }
    std::fprintf(stderr, "usage: %s run|save FOLDER\n", argv[0]);
    return 2;
}
