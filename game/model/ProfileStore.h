#pragma once
// Game::Model::ProfileStore — loading and saving profile.json in the storage folder.
//
// The game core owns one for the life of the application, with the storage
// folder the platform gives it. Saving never destroys what is on disk: the
// new text replaces profile.json atomically (AtomicFile), the file it
// replaces becomes profile.json.bak (a file of its own, so damage to one
// never reaches the other), and a failed save is reported to the caller
// with both files untouched. Loading never destroys a file it cannot read:
// it is moved aside as profile.json.corrupt-<UTC time>, the reason is
// logged, and the backup is used when it reads cleanly, else a new profile
// is started. An empty or null document counts as unreadable when the backup
// reads; with nothing readable at all it starts a new profile and is
// removed, since it holds nothing. Main thread.
#include "game/model/AtomicFile.h"
#include "game/model/DateTime.h"
#include "game/model/ModelLog.h"
#include "game/model/PlayerModel.h"

#include <filesystem>
#include <functional>
#include <string>

namespace Game::Model {

class ProfileStore {
public:
    static constexpr const char* c_fileName = "profile.json";
    static constexpr const char* c_backupFileName = "profile.json.bak";
    static constexpr const char* c_corruptPrefix = "profile.json.corrupt-";

    struct Options {
        /// The zone date-times are read into.
        LocalZone Zone = MachineZone();
        /// Where "(profile) " lines go.
        LogSink Log = StderrLogSink();
        /// The clock that names moved-aside files.
        std::function<UtcTime()> Now = [] {
            return std::chrono::time_point_cast<Ticks>(std::chrono::system_clock::now());
        };
        /// The write call; tests fail it halfway.
        AtomicFile::WriteFunction Write;
    };

    /// Where a loaded profile came from.
    enum class Sources {
        File,          ///< profile.json
        Backup,        ///< profile.json.bak, the main file being unreadable or missing
        NewNoFile,     ///< nothing stored yet
        NewEmptyFile,  ///< the stored document was empty or null
        NewAfterFault, ///< neither file could be read
    };

    struct LoadResult {
        PlayerModel Profile;
        Sources Source = Sources::NewNoFile;
        /// Why the main file was not used, when it existed and was not (for logs and tools).
        std::string Problem;
        /// The name the unreadable file was moved to, if any.
        std::filesystem::path MovedAside;
    };

    /// A store for the folder with the machine's zone and logging to stderr.
    explicit ProfileStore(std::filesystem::path folder);
    ProfileStore(std::filesystem::path folder, Options options);

    /// Loads the stored profile, or a new one (defaults of a first start); never throws for stored data.
    LoadResult Load();
    /// Writes the whole profile; on failure the stored file is as before and the reason is returned.
    [[nodiscard]] FileStatus Save(const PlayerModel& profile);

    /// The folder given at construction.
    const std::filesystem::path& Folder() const { return _folder; }
    /// folder/profile.json
    std::filesystem::path ProfilePath() const { return _folder / c_fileName; }
    /// folder/profile.json.bak
    std::filesystem::path BackupPath() const { return _folder / c_backupFileName; }

private:
    enum class ReadOutcome { Loaded, Empty, Fault };
    ReadOutcome ReadFile(const std::filesystem::path& file, PlayerModel& profile, std::string& problem) const;
    std::filesystem::path MoveAside(const std::filesystem::path& file);
    void Log(LogSeverity severity, const std::string& line) const;

    std::filesystem::path _folder;
    Options _options;
    std::string _buffer; ///< the document text, kept to save without reallocating
};

} // namespace Game::Model
