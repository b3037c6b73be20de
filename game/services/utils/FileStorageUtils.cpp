/*
 * Saves, loads and deletes files, mostly below a persistent folder that the caller passes in.
 * Relative names are resolved by Inside; the two text helpers take a full path and skip that step.
 * Saving ends in WriteFile and loading in ReadFile. Helpers that take a log sink remove files
 * through the error_code overloads, so one failed removal is logged and does not stop the rest.
 */
#include "game/services/utils/FileStorageUtils.h"

#include "engine/data/TextEncoding.h"

#include "engine/files/RegularFile.h"

#include <fstream>
#include <sstream>
#include <stdexcept>

namespace Game::Services::Utils {

namespace fs = std::filesystem;
using Model::LogSeverity;

namespace {

// persistent/relative, refusing names that leave the persistent folder.
fs::path Inside(const fs::path& persistent, const fs::path& relative)
{
    // Normalizing gathers any remaining ".." at the front, so testing the first part is enough:
    // "a/../b" becomes "b" and passes, "a/../../b" becomes "../b" and is refused.
    const fs::path normal = relative.lexically_normal();
    // The root name is tested as well because "C:x" on Windows is not absolute, yet joining it
    // could replace the base.
    if (relative.is_absolute() || relative.has_root_name() || (!normal.empty() && *normal.begin() == "..")) {
        throw std::invalid_argument("outside the persistent folder: " + relative.string());
    }
    return persistent / normal;
}

void WriteFile(const fs::path& path, std::string_view prefix, std::string_view data)
{
    std::ofstream stream(path, std::ios::binary | std::ios::trunc);
    stream.write(prefix.data(), static_cast<std::streamsize>(prefix.size()));
    stream.write(data.data(), static_cast<std::streamsize>(data.size()));
    // Closing flushes the buffer, so the check has to follow it to see a late write error; a
    // failed open is caught there too, since it leaves the stream in a failed state.
    stream.close();
    if (!stream) {
        throw fs::filesystem_error("cannot write", path, std::make_error_code(std::errc::io_error));
    }
}

std::optional<std::string> ReadFile(const fs::path& path)
{
    std::error_code missing;
    if (!fs::exists(fs::symlink_status(path, missing))) {
        return std::nullopt;
    }
    std::string problem;
    const std::optional<std::string> text =
        Engine::Files::ReadWhole(path.string(), Engine::Files::c_dataFileLimit, problem);
    if (!text) {
        throw fs::filesystem_error(problem, path, std::make_error_code(std::errc::io_error));
    }
    return std::string(Engine::Data::SkipUtf8Bom(*text));
}

void Log(const Model::LogSink& log, LogSeverity severity, const std::string& line)
{
    if (log) {
        log(severity, "(FileStorageUtils) " + line);
    }
}

} // namespace

void FileStorageUtils::SaveFileToPersistent(const Path& persistent, const Path& folder, const Path& fileName,
                                            std::string_view data)
{
    const fs::path directory = Inside(persistent, folder);
    fs::create_directories(directory);
    // The file name is checked against this folder, not just the persistent one: with folder "a",
    // the name "../b" is refused.
    WriteFile(Inside(directory, fileName), "", data);
}

std::optional<std::string> FileStorageUtils::LoadFileFromPersistent(const Path& persistent, const Path& folder,
                                                                    const Path& fileName, bool remove)
{
    const fs::path file = Inside(Inside(persistent, folder), fileName);
    if (!fs::exists(file)) {
        return std::nullopt;
    }
    // A removed file and a missing one both give none, so the caller cannot tell them apart.
    if (remove) {
        fs::remove(file);
        return std::nullopt;
    }
    return ReadFile(file);
}

void FileStorageUtils::SaveTextFile(const Path& path, std::string_view data) { WriteFile(path, "\xEF\xBB\xBF", data); }

std::optional<std::string> FileStorageUtils::LoadTextFile(const Path& path) { return ReadFile(path); }

void FileStorageUtils::DeleteFileInCache(const Path& persistent, const Path& fileName, const Model::LogSink& log)
{
    const fs::path file = Inside(persistent, fileName);
    std::error_code error;
    // remove returns false both for a missing file, with error clear, and for a failure, with
    // error set; error picks the message.
    if (!fs::remove(file, error)) {
        Log(log, LogSeverity::Warning, error ? file.string() + ": " + error.message() : "No file: " + file.string());
    }
}

void FileStorageUtils::DeletePersistentDirectory(const Path& persistent, const Path& dirPath)
{
    const fs::path directory = Inside(persistent, dirPath);
    if (fs::exists(directory)) {
        fs::remove_all(directory);
    }
}

void FileStorageUtils::DeleteAllPersistent(const Path& persistent, const Model::LogSink& log)
{
    // When the folder cannot be opened the iterator starts at its end, so the loop is skipped and
    // this error is logged below.
    std::error_code error;
    for (const auto& entry : fs::directory_iterator(persistent, error)) {
        std::error_code removeError;
        fs::remove_all(entry.path(), removeError);
        if (removeError) {
            Log(log, LogSeverity::Error, entry.path().string() + ": " + removeError.message());
        }
    }
    if (error) {
        Log(log, LogSeverity::Error, persistent.string() + ": " + error.message());
    }
}

void FileStorageUtils::DeleteFilesInFolder(const Path& persistent, const Path& dirPath, bool createDir,
                                           const Model::LogSink& log)
{
    (void)createDir; // the folder is created when missing whatever this says, as callers expect
    const fs::path directory = Inside(persistent, dirPath);
    if (!fs::exists(directory)) {
        Log(log, LogSeverity::Error, dirPath.string() + " Not exist!");
        fs::create_directories(directory);
        return;
    }
    for (const auto& entry : fs::directory_iterator(directory)) {
        // Subfolders stay. A link to a regular file passes this test, and remove then deletes the
        // link, not its target.
        if (!entry.is_regular_file()) {
            continue;
        }
        std::error_code error;
        fs::remove(entry.path(), error);
        if (error) {
            Log(log, LogSeverity::Error, entry.path().string() + ": " + error.message());
        }
    }
}

} // namespace Game::Services::Utils
