/*
 * Opens regular files under a size limit and reads them whole or by position. OpenForReading does
 * the checks and hands the descriptor to an OpenFile, which owns it; ReadWhole builds on that and
 * watches the limit again while it reads. Both report failure as an empty optional with the reason
 * in the error text, while ReadAt just returns a shorter count.
 */
#include "engine/files/RegularFile.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>

namespace Engine::Files {
namespace {

std::string TooLarge(std::size_t size, std::size_t limit)
{
    // A size that reads the same as the limit is given in bytes: 1500 against a limit of 1024
    // becomes "is 1500 bytes, over the 1 KB limit".
    const std::string shown = SizeText(size) == SizeText(limit) ? std::to_string(size) + " bytes" : SizeText(size);
    return "is " + shown + ", over the " + SizeText(limit) + " limit";
}

std::string KindProblem(mode_t mode) { return S_ISDIR(mode) ? "is a directory" : "not a regular file"; }

} // namespace

Kind KindOf(const std::string& path)
{
    struct stat info {};
    if (::stat(path.c_str(), &info) != 0) {
        return Kind::Missing;
    }
    if (S_ISREG(info.st_mode)) {
        return Kind::Regular;
    }
    return S_ISDIR(info.st_mode) ? Kind::Directory : Kind::Other;
}

// The source is left with descriptor -1, so its destructor closes nothing; its size stays as it
// was.
OpenFile::OpenFile(OpenFile&& other) noexcept : _fd(std::exchange(other._fd, -1)), _size(other._size) {}

OpenFile& OpenFile::operator=(OpenFile&& other) noexcept
{
    // On self-assignment the steps below would close the descriptor and then keep its number.
    if (this != &other) {
        if (_fd >= 0) {
            ::close(_fd);
        }
        _fd = std::exchange(other._fd, -1);
        _size = other._size;
    }
    return *this;
}

OpenFile::~OpenFile()
{
    if (_fd >= 0) {
        ::close(_fd);
    }
}

std::size_t OpenFile::ReadAt(std::size_t offset, void* buffer, std::size_t size) const
{
    // pread may return fewer bytes than asked for, so the loop goes on from what it has; an error
    // midway still returns the bytes read before it.
    std::size_t done = 0;
    while (done < size && _fd >= 0) {
        const ssize_t got =
            ::pread(_fd, static_cast<char*>(buffer) + done, size - done, static_cast<off_t>(offset + done));
        if (got < 0 && errno == EINTR) {
            continue;
        }
        if (got <= 0) {
            break;
        }
        done += static_cast<std::size_t>(got);
    }
    return done;
}

std::optional<OpenFile> OpenForReading(const std::string& path, std::size_t limit, std::string& error)
{
    // Checked before open: opening a FIFO for reading waits for a writer.
    struct stat info {};
    if (::stat(path.c_str(), &info) != 0) {
        error = std::string("cannot open: ") + std::strerror(errno);
        return std::nullopt;
    }
    if (!S_ISREG(info.st_mode)) {
        error = KindProblem(info.st_mode);
        return std::nullopt;
    }
    // Non-blocking open and a second look at what was opened: the entry may
    // have been swapped for a FIFO between the two calls.
    OpenFile file;
    file._fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (file._fd < 0) {
        error = std::string("cannot open: ") + std::strerror(errno);
        return std::nullopt;
    }
    // From here on, each early return closes the descriptor through the destructor of `file`.
    if (::fstat(file._fd, &info) != 0) {
        error = std::string("cannot inspect: ") + std::strerror(errno);
        return std::nullopt;
    }
    if (!S_ISREG(info.st_mode)) {
        error = KindProblem(info.st_mode);
        return std::nullopt;
    }
    const int flags = ::fcntl(file._fd, F_GETFL);
    if (flags >= 0) {
        ::fcntl(file._fd, F_SETFL, flags & ~O_NONBLOCK);
    }
    // The size is that of the opened file, not of the earlier look at the path; a size equal to
    // the limit passes.
    file._size = static_cast<std::size_t>(info.st_size);
    if (file._size > limit) {
        error = TooLarge(file._size, limit);
        return std::nullopt;
    }
    return file;
}

std::optional<std::string> ReadWhole(const std::string& path, std::size_t limit, std::string& error)
{
    std::optional<OpenFile> file = OpenForReading(path, limit, error);
    if (!file) {
        return std::nullopt;
    }
    // One byte more than the size: a file that grows while read past the
    // limit is caught, and one that shrinks ends the loop early.
    std::string text(file->Size() + 1, '\0');
    std::size_t done = 0;
    while (true) {
        if (done == text.size()) {
            if (text.size() > limit) {
                error = TooLarge(text.size(), limit);
                return std::nullopt;
            }
            // The buffer doubles up to limit + 1, so filling it proves the file too large. With a
            // limit of 100 and a size of 10 at opening it goes 11, 22, 44, 88, 101.
            text.resize(std::min(limit + 1, text.size() * 2));
        }
        const ssize_t got = ::read(file->Descriptor(), text.data() + done, text.size() - done);
        if (got < 0) {
            if (errno == EINTR) {
                continue;
            }
            error = std::string("cannot read: ") + std::strerror(errno);
            return std::nullopt;
        }
        if (got == 0) {
            break;
        }
        done += static_cast<std::size_t>(got);
    }
    text.resize(done);
    return text;
}

std::string SizeText(std::size_t bytes)
{
    constexpr std::size_t c_kilo = 1024;
    if (bytes >= c_kilo * c_kilo && bytes % (c_kilo * c_kilo) == 0) {
        return std::to_string(bytes / (c_kilo * c_kilo)) + " MB";
    }
    if (bytes >= c_kilo * c_kilo) {
        // Tenths are cut, not rounded: 1,572,864 bytes leave 524,288 over the first MB, which
        // gives "1.5 MB". One byte over 64 MB gives "64.0 MB", still different from "64 MB".
        const std::size_t tenths = bytes % (c_kilo * c_kilo) * 10 / (c_kilo * c_kilo);
        return std::to_string(bytes / (c_kilo * c_kilo)) + "." + std::to_string(tenths) + " MB";
    }
    if (bytes >= c_kilo) {
        return std::to_string(bytes / c_kilo) + " KB";
    }
    return std::to_string(bytes) + " bytes";
}

} // namespace Engine::Files
