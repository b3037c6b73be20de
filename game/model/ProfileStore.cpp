#include "game/model/ProfileStore.h"

#include "game/model/ProfileDefaults.h"
#include "game/model/ProfileSerializer.h"

#include <system_error>

namespace Game::Model {

namespace fs = std::filesystem;

ProfileStore::ProfileStore(fs::path folder)
    : ProfileStore(std::move(folder), Options())
{
}

ProfileStore::ProfileStore(fs::path folder, Options options)
    : _folder(std::move(folder))
    , _options(std::move(options))
{
}

void ProfileStore::Log(LogSeverity severity, const std::string& line) const
{
    if (_options.Log) {
        _options.Log(severity, "(profile) " + line);
    }
}

ProfileStore::ReadOutcome ProfileStore::ReadFile(const fs::path& file, PlayerModel& profile,
                                                 std::string& problem) const
{
    const std::optional<MappedFile> mapped = AtomicFile::Map(file, problem);
    if (!mapped) {
        return ReadOutcome::Fault;
    }
    try {
        std::optional<PlayerModel> read = ProfileSerializer::Read(mapped->Text(), _options.Zone);
        if (!read) {
            return ReadOutcome::Empty;
        }
        profile = std::move(*read);
        return ReadOutcome::Loaded;
    } catch (const ProfileReadError& error) {
        problem = error.what();
        return ReadOutcome::Fault;
    }
}

fs::path ProfileStore::MoveAside(const fs::path& file)
{
    const auto seconds = date::floor<std::chrono::seconds>(_options.Now());
    const std::string stamp = date::format("%Y%m%dT%H%M%SZ", seconds);
    fs::path aside = _folder / (std::string(c_corruptPrefix) + stamp);
    // Two faults within one second must not overwrite the first one kept.
    std::error_code error;
    for (int n = 1; fs::exists(aside, error) && n < 1000; ++n) {
        aside = _folder / (std::string(c_corruptPrefix) + stamp + "-" + std::to_string(n));
    }
    fs::rename(file, aside, error);
    if (error) {
        Log(LogSeverity::Error, "cannot move " + file.filename().string() + " aside: " + error.message());
        return {};
    }
    return aside;
}

ProfileStore::LoadResult ProfileStore::Load()
{
    LoadResult result;
    const fs::path main = ProfilePath();
    std::error_code error;
    const bool mainExists = fs::exists(fs::symlink_status(main, error));

    if (mainExists) {
        switch (ReadFile(main, result.Profile, result.Problem)) {
        case ReadOutcome::Loaded:
            result.Source = Sources::File;
            return result;
        case ReadOutcome::Empty:
            Log(LogSeverity::Warning, "profile.json holds no profile; starting a new one");
            fs::remove(main, error);
            result.Profile = NewProfile();
            result.Source = Sources::NewEmptyFile;
            return result;
        case ReadOutcome::Fault:
            result.MovedAside = MoveAside(main);
            Log(LogSeverity::Error, "cannot read profile.json: " + result.Problem +
                                        (result.MovedAside.empty()
                                             ? std::string()
                                             : "; kept as " + result.MovedAside.filename().string()));
            break;
        }
    }

    const fs::path backup = BackupPath();
    if (fs::exists(fs::symlink_status(backup, error))) {
        std::string backupProblem;
        PlayerModel fromBackup;
        if (ReadFile(backup, fromBackup, backupProblem) == ReadOutcome::Loaded) {
            Log(LogSeverity::Warning, std::string(mainExists ? "" : "profile.json is missing; ") +
                                          "using profile.json.bak");
            result.Profile = std::move(fromBackup);
            result.Source = Sources::Backup;
            return result;
        }
        if (!backupProblem.empty()) {
            Log(LogSeverity::Error, "cannot read profile.json.bak either: " + backupProblem);
        }
    }
    result.Profile = NewProfile();
    result.Source = mainExists ? Sources::NewAfterFault : Sources::NewNoFile;
    if (mainExists) {
        Log(LogSeverity::Error, "starting a new profile");
    }
    return result;
}

FileStatus ProfileStore::Save(const PlayerModel& profile)
{
    _buffer.clear();
    try {
        ProfileSerializer::WriteTo(profile, _buffer);
    } catch (const std::exception& error) {
        Log(LogSeverity::Error, std::string("cannot write the profile: ") + error.what());
        return FileStatus::Failed(std::string("cannot write the profile: ") + error.what());
    }

    const fs::path main = ProfilePath();
    std::error_code error;
    if (fs::exists(fs::symlink_status(main, error))) {
        // The file on disk was either written by us or accepted by Load, so it
        // is the previous good state; a failure here costs only the backup.
        const FileStatus kept = AtomicFile::KeepCopy(main, BackupPath());
        if (!kept) {
            Log(LogSeverity::Warning, "cannot keep profile.json.bak: " + kept.Error);
        }
    }
    FileStatus status = AtomicFile::Replace(main, _buffer, _options.Write);
    if (!status) {
        Log(LogSeverity::Error, "save failed, profile.json unchanged: " + status.Error);
    } else if (!status.Warning.empty()) {
        Log(LogSeverity::Warning, status.Warning);
    }
    return status;
}

} // namespace Game::Model
