#pragma once
// Game::Services::Utils::FileStorageUtils — file helpers for the persistent data folder.
//
// The folder comes from the caller (the platform's storage folder). Names
// given relative to it must stay inside it: an absolute path or one that
// climbs out with ".." throws std::invalid_argument, so no caller can make
// these helpers write or delete elsewhere. Deleting helpers log failures and
// go on; the others let file-system errors reach the caller. Main thread.
#include "game/model/ModelLog.h"

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace Game::Services::Utils {

struct FileStorageUtils {
    using Path = std::filesystem::path;

    // --- Inside the persistent folder --------------------------------------
    /// Writes `data` (UTF-8, no mark) to persistent/folder/fileName, creating the folder.
    static void SaveFileToPersistent(const Path& persistent, const Path& folder, const Path& fileName,
                                     std::string_view data);
    /// The file's text, none when missing; with `remove` the file is deleted and none returned.
    static std::optional<std::string> LoadFileFromPersistent(const Path& persistent, const Path& folder,
                                                             const Path& fileName, bool remove);
    /// Deletes persistent/fileName; a missing file logs "No file: " and the path.
    static void DeleteFileInCache(const Path& persistent, const Path& fileName, const Model::LogSink& log);
    /// Deletes persistent/dirPath with its content, if it exists.
    static void DeletePersistentDirectory(const Path& persistent, const Path& dirPath);
    /// Deletes everything directly inside the persistent folder, logging and skipping failures.
    static void DeleteAllPersistent(const Path& persistent, const Model::LogSink& log);
    /// Deletes the files directly inside persistent/dirPath; a missing folder
    /// logs "{dirPath} Not exist!" and is created.
    static void DeleteFilesInFolder(const Path& persistent, const Path& dirPath, bool createDir,
                                    const Model::LogSink& log);

    // --- Anywhere ----------------------------------------------------------
    /// Writes `data` to `path` as UTF-8 with a byte-order mark.
    static void SaveTextFile(const Path& path, std::string_view data);
    /// The text of `path` (a UTF-8 mark dropped), none when it does not exist.
    static std::optional<std::string> LoadTextFile(const Path& path);
};

} // namespace Game::Services::Utils
