#pragma once
// Game::Model::AtomicFile — replacing a stored file so that it is never lost.
//
// The profile used to be written in place, so a crash or power loss halfway
// through left a truncated file and the player's whole progress was gone.
// Now the new text goes to a temporary file in the same folder, is flushed
// and synced, and is renamed over the old one, and the folder is synced: at
// every moment the file on disk is either the old text or the new one.
//
// This is the one place with POSIX file calls (open, fsync, rename, link,
// mmap; MAP_POPULATE is Linux and Android).
// It moves behind engine/platform's storage API once that exists; callers
// only see paths and FileStatus. Main thread; one writer per file.
#include <cstddef>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace Game::Model {

/// The outcome of a file operation: Ok, or the reason it failed.
struct FileStatus {
    bool Ok = true;
    /// Why it failed ("cannot write profile.json.tmp: No space left on device").
    std::string Error;
    /// Something that went wrong after the operation itself succeeded.
    std::string Warning;

    static FileStatus Failed(std::string error) { return FileStatus{false, std::move(error), {}}; }
    explicit operator bool() const { return Ok; }
};

/// A whole file mapped read-only; the text stays valid while this lives.
/// Safe against changes because stored files are only ever replaced by
/// rename, never rewritten in place, so the mapped file itself never changes.
class MappedFile {
public:
    MappedFile() = default;
    MappedFile(MappedFile&& other) noexcept;
    MappedFile& operator=(MappedFile&& other) noexcept;
    MappedFile(const MappedFile&) = delete;
    MappedFile& operator=(const MappedFile&) = delete;
    ~MappedFile();

    /// The file's bytes.
    std::string_view Text() const { return std::string_view(static_cast<const char*>(_data), _size); }

private:
    friend class AtomicFile;
    void* _data = nullptr;
    std::size_t _size = 0;
};

class AtomicFile {
public:
    /// Writes `size` bytes of `data` to `fd` like ::write: bytes written, or -1
    /// with errno set. Tests inject one that fails halfway.
    using WriteFunction = std::function<long(int fd, const char* data, std::size_t size)>;

    /// Replaces `target` with `data` through "<target>.tmp". On failure the
    /// existing target is untouched and the temporary file is removed. With a
    /// `backup` path, the file being replaced becomes `backup` (an independent
    /// file, never a second name of `target`); a failed save leaves it as it was.
    static FileStatus Replace(const std::filesystem::path& target, std::string_view data,
                              const WriteFunction& write = {}, const std::filesystem::path& backup = {});
    /// Completes what a save interrupted between its two renames left: a
    /// "<backup>.tmp" that is no longer `target` itself holds the file that
    /// was replaced and becomes `backup`; one that still is `target` is removed.
    /// Replace does this first; loading does it too, so the backup is right
    /// even before the next save.
    static void FinishBackup(const std::filesystem::path& target, const std::filesystem::path& backup);
    /// The file mapped into memory (no copy: a large profile loads at start-up,
    /// where copying it would cost more than parsing), or none with the reason.
    static std::optional<MappedFile> Map(const std::filesystem::path& file, std::string& error);
};

} // namespace Game::Model
