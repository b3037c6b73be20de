/*
 * Implements whole-file reads, replace-by-rename writes and folder operations on top of
 * std::filesystem. System failures come back through error codes and are turned into a message
 * that starts with the path concerned, which SetError stores if the caller asked for one. A write
 * passes through three stages, parent folders, temporary file and rename, and a failed write or
 * rename removes the temporary file again. The one piece of shared state is the atomic counter
 * behind temporary names.
 */
#include "engine/core/data/FileSystem.h"

#include "engine/files/RegularFile.h"

#include <algorithm>
#include <atomic>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <system_error>

namespace fs = std::filesystem;

namespace Engine::Core::FileSystem {
namespace {

constexpr std::string_view c_byteOrderMark = "\xEF\xBB\xBF";

void SetError(std::string* error, std::string text)
{
    if (error != nullptr) {
        *error = std::move(text);
    }
}

// Unique per process and call, so two threads writing the same target never
// share a temporary file.
std::string TemporaryPathFor(const fs::path& target)
{
    // fetch_add hands each caller in the process a different number, so "a/b.json" gives
    // "a/b.json.tmp0", then "a/b.json.tmp1". Staying in the target's folder lets the later rename
    // work within one file system.
    static std::atomic<unsigned> counter{0};
    return target.string() + ".tmp" + std::to_string(counter.fetch_add(1));
}

} // namespace

std::optional<std::string> ReadText(const std::string& path, std::string* error)
{
    std::string problem;
    std::optional<std::string> result = Files::ReadWhole(path, Files::c_dataFileLimit, problem);
    if (!result) {
        SetError(error, path + ": " + problem);
        return std::nullopt;
    }
    // Only one leading mark, three bytes long, is removed; the same bytes further on stay in the
    // text.
    if (result->starts_with(c_byteOrderMark)) {
        result->erase(0, c_byteOrderMark.size());
    }
    return result;
}

bool WriteText(const std::string& path, const std::string& text, bool withByteOrderMark, std::string* error)
{
    const fs::path target(path);
    std::error_code ec;
    // A bare name such as "x.json" has no parent, and there is no folder to create for it.
    if (target.has_parent_path()) {
        fs::create_directories(target.parent_path(), ec);
        if (ec) {
            SetError(error, target.parent_path().string() + ": cannot create folder: " + ec.message());
            return false;
        }
    }
    const std::string temporary = TemporaryPathFor(target);
    {
        // Binary mode writes line ends exactly as given. The inner scope closes the stream before
        // the rename, since Windows may refuse to rename a file that is still open.
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        if (!out) {
            SetError(error, path + ": cannot be written");
            return false;
        }
        if (withByteOrderMark) {
            out << c_byteOrderMark;
        }
        out << text;
        // Flushing before the test brings out errors that buffered output would otherwise show
        // only at close, after the check.
        out.flush();
        if (!out) {
            out.close();
            fs::remove(temporary, ec);
            SetError(error, path + ": write failed (disk full?)");
            return false;
        }
    }
    // The rename replaces an existing target in one step; until then, the old content stays in
    // place.
    fs::rename(temporary, target, ec);
    if (ec) {
        // A separate code for the cleanup keeps the rename's error in ec for the message below.
        std::error_code ignored;
        fs::remove(temporary, ignored);
        SetError(error, path + ": cannot replace the file: " + ec.message());
        return false;
    }
    return true;
}

bool Exists(const std::string& path)
{
    // Passing an error code makes a failed lookup, such as a denied folder, answer false instead
    // of throwing.
    std::error_code ec;
    return fs::exists(path, ec);
}

bool IsDirectory(const std::string& path)
{
    std::error_code ec;
    return fs::is_directory(path, ec);
}

std::vector<std::string> ListEntries(const std::string& path)
{
    std::vector<std::string> names;
    std::error_code ec;
    // A path that cannot be opened yields the end iterator and so an empty list; an error while
    // advancing ends the loop with the names gathered so far.
    for (fs::directory_iterator it(path, ec), end; !ec && it != end; it.increment(ec)) {
        names.push_back(it->path().filename().string());
    }
    // Directory order differs between file systems; sorted keeps runs repeatable.
    std::sort(names.begin(), names.end());
    return names;
}

bool CreateDirectory(const std::string& path, std::string* error)
{
    std::error_code ec;
    fs::create_directories(path, ec);
    if (ec || !fs::is_directory(path)) {
        SetError(error, path + ": cannot create folder" + (ec ? ": " + ec.message() : std::string()));
        return false;
    }
    return true;
}

bool DeleteRecursive(const std::string& path, std::string* error)
{
    std::error_code ec;
    // Deleting a path that does not exist is no error, so the call then returns true.
    fs::remove_all(path, ec);
    if (ec) {
        SetError(error, path + ": cannot delete: " + ec.message());
        return false;
    }
    return true;
}

std::string Join(const std::string& left, const std::string& right)
{
    if (left.empty()) {
        return right;
    }
    // An absolute right part replaces the left one, as std::filesystem defines it: on POSIX "a"
    // and "/b" give "/b", while "a" and "b" give "a/b".
    return (fs::path(left) / right).string();
}

} // namespace Engine::Core::FileSystem
