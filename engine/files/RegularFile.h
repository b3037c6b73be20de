#pragma once
// Engine::Files — the one way the game and its tools open a file for reading.
//
// Every reader of a file named by a player, a tester or a data file (profiles,
// task sets, scenes, courses, settings, stored settings, input scripts) comes
// through here, so that none of them can be made to wait for ever or to read
// without end: anything that is not a regular file — a FIFO, a device such as
// /dev/zero, a socket, a symlink to one — is refused before it is opened for
// reading, and a file larger than the reader's limit is refused before a byte
// is read. The messages are plain and name no path (callers put the file in
// front): "is a directory", "not a regular file", "is 300 MB, over the 256 MB
// limit". Plain POSIX with no other engine module, so the pure game model and
// the tools use it as well as the engine. Any thread.
#include <cstddef>
#include <optional>
#include <string>

namespace Engine::Files {

/// Largest stored profile read (a long career is a few tens of MB).
inline constexpr std::size_t c_profileLimit = 256u * 1024u * 1024u;
/// Largest data file read: scenes, task sets, settings, input scripts.
inline constexpr std::size_t c_dataFileLimit = 64u * 1024u * 1024u;

/// What there is at a path, following symlinks.
enum class Kind { Missing, Regular, Directory, Other };
/// The kind of the entry at `path` (a symlink counts as what it points to).
Kind KindOf(const std::string& path);

/// An open regular file, closed with the object.
class OpenFile {
public:
    OpenFile() = default;
    OpenFile(OpenFile&& other) noexcept;
    OpenFile& operator=(OpenFile&& other) noexcept;
    OpenFile(const OpenFile&) = delete;
    OpenFile& operator=(const OpenFile&) = delete;
    ~OpenFile();

    /// The descriptor, blocking reads, close-on-exec.
    int Descriptor() const { return _fd; }
    /// The size when it was opened.
    std::size_t Size() const { return _size; }
    /// Reads up to `size` bytes at `offset` without moving a shared position
    /// (so several readers can share the file); the bytes read, 0 at the end
    /// or on an error.
    std::size_t ReadAt(std::size_t offset, void* buffer, std::size_t size) const;

private:
    friend std::optional<OpenFile> OpenForReading(const std::string&, std::size_t, std::string&);
    int _fd = -1;
    std::size_t _size = 0;
};

/// Opens a regular file of at most `limit` bytes; none with the reason otherwise.
std::optional<OpenFile> OpenForReading(const std::string& path, std::size_t limit, std::string& error);
/// The whole file (bytes as stored); none with the reason otherwise.
std::optional<std::string> ReadWhole(const std::string& path, std::size_t limit, std::string& error);

/// "12 MB", "3 KB", "17 bytes": sizes in messages.
std::string SizeText(std::size_t bytes);

} // namespace Engine::Files
