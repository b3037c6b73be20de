/*
 * Keeps the profile in two files, profile.json and its backup. Load tries the first, then the
 * backup, and falls back to NewProfile; ReadFile reduces each attempt to Loaded, Empty or Fault,
 * and that outcome decides whether the main file is used, moved aside or removed. Save builds the
 * whole text in _buffer first and only then lets AtomicFile replace the file.
 */
#include "game/model/ProfileStore.h"

#include "game/model/ProfileDefaults.h"
#include "game/model/ProfileSerializer.h"

#include "engine/files/MoveAside.h"

#include <system_error>

namespace Game::Model {

namespace fs = std::filesystem;

ProfileStore::ProfileStore(fs::path folder) : ProfileStore(std::move(folder), Options()) {}

ProfileStore::ProfileStore(fs::path folder, Options options) : _folder(std::move(folder)), _options(std::move(options))
{
}

void ProfileStore::Log(LogSeverity severity, const std::string& line) const
{
    if (_options.Log) {
        _options.Log(severity, "(profile) " + line);
    }
}

// Assigns `profile` only when it returns Loaded, so after Empty or Fault the caller's model is as
// it was. Empty comes without a reason of its own, which is why Load supplies the text for that
// case.
ProfileStore::ReadOutcome ProfileStore::ReadFile(const fs::path& file, PlayerModel& profile, std::string& problem) const
{
    // Has to stay alive until Read is done, since Read works on the text of this mapping.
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

// An empty result means the file could not be moved; Load then goes on and leaves the new name out
// of its log line.
fs::path ProfileStore::MoveAside(const fs::path& file)
{
    std::string error;
    const std::string aside = Engine::Files::MoveAside(
        file.string(), std::chrono::time_point_cast<std::chrono::system_clock::duration>(_options.Now()), error);
    if (aside.empty()) {
        Log(LogSeverity::Error, "cannot move " + file.filename().string() + " aside: " + error);
        return {};
    }
    return aside;
}

ProfileStore::LoadResult ProfileStore::Load()
{
    LoadResult result;
    const fs::path main = ProfilePath();
    // Runs before either file is examined, so the checks below see both files as this call leaves
    // them.
    AtomicFile::FinishBackup(main, BackupPath());
    std::error_code error;
    // symlink_status does not follow links, so a link whose target is gone still counts as an
    // existing file.
    const bool mainExists = fs::exists(fs::symlink_status(main, error));
    bool mainEmpty = false;

    if (mainExists) {
        switch (ReadFile(main, result.Profile, result.Problem)) {
        case ReadOutcome::Loaded:
            result.Source = Sources::File;
            return result;
        case ReadOutcome::Empty:
            // An empty profile.json is what a lost write looks like on some
            // file systems; the backup decides whether progress is lost.
            mainEmpty = true;
            result.Problem = "profile.json holds no profile";
            break;
        case ReadOutcome::Fault:
            result.MovedAside = MoveAside(main);
            Log(LogSeverity::Error,
                "cannot read profile.json: " + result.Problem +
                    (result.MovedAside.empty() ? std::string() : "; kept as " + result.MovedAside.filename().string()));
            break;
        }
    }

    const fs::path backup = BackupPath();
    if (fs::exists(fs::symlink_status(backup, error))) {
        // Kept apart from result, so that Problem goes on telling why the main file was not used.
        std::string backupProblem;
        PlayerModel fromBackup;
        if (ReadFile(backup, fromBackup, backupProblem) == ReadOutcome::Loaded) {
            if (mainEmpty) {
                // Kept rather than removed: the next save would otherwise turn
                // this empty file into the backup and the real one would be gone.
                result.MovedAside = MoveAside(main);
                Log(LogSeverity::Error,
                    "profile.json holds no profile" + (result.MovedAside.empty()
                                                           ? std::string()
                                                           : "; kept as " + result.MovedAside.filename().string()));
            }
            Log(LogSeverity::Warning,
                std::string(mainExists ? "" : "profile.json is missing; ") + "using profile.json.bak");
            result.Profile = std::move(fromBackup);
            result.Source = Sources::Backup;
            return result;
        }
        // A backup that was read but holds no profile gives no reason, so it passes without a log
        // line.
        if (!backupProblem.empty()) {
            Log(LogSeverity::Error, "cannot read profile.json.bak either: " + backupProblem);
        }
    }
    result.Profile = NewProfile();
    if (mainEmpty) {
        Log(LogSeverity::Warning, "profile.json holds no profile; starting a new one");
        fs::remove(main, error);
        result.Source = Sources::NewEmptyFile;
        return result;
    }
    // Decided by the main file alone: one that was there but faulty gives NewAfterFault, a missing
    // one NewNoFile, whatever became of the backup.
    result.Source = mainExists ? Sources::NewAfterFault : Sources::NewNoFile;
    if (mainExists) {
        Log(LogSeverity::Error, "starting a new profile");
    }
    return result;
}

FileStatus ProfileStore::Save(const PlayerModel& profile)
{
    _buffer.clear();
    // The text is complete before any file is touched, so a profile that cannot be written leaves
    // the disk alone. Whatever WriteTo had appended by then is dropped by the clear() of the next
    // save.
    try {
        ProfileSerializer::WriteTo(profile, _buffer);
    } catch (const std::exception& error) {
        Log(LogSeverity::Error, std::string("cannot write the profile: ") + error.what());
        return FileStatus::Failed(std::string("cannot write the profile: ") + error.what());
    }

    const fs::path main = ProfilePath();
    // The previous good file becomes the backup by a rename inside the
    // replacement, so the backup is always a file of its own: a hard link
    // would be damaged together with profile.json.
    FileStatus status = AtomicFile::Replace(main, _buffer, _options.Write, BackupPath());
    // Failure and warning are separate: a save that succeeded can still carry a Warning, which is
    // logged while the status stays good.
    if (!status) {
        Log(LogSeverity::Error, "save failed, profile.json unchanged: " + status.Error);
    } else if (!status.Warning.empty()) {
        Log(LogSeverity::Warning, status.Warning);
    }
    return status;
}

} // namespace Game::Model
