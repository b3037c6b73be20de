#include "game/model/AtomicFile.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>

namespace Game::Model {

namespace fs = std::filesystem;

namespace {

std::string Describe(const char* action, const fs::path& file, int error)
{
    return std::string(action) + " " + file.filename().string() + ": " + std::strerror(error);
}

// Closes on scope exit unless released; a failed path must never leak the fd.
class FileDescriptor {
public:
    explicit FileDescriptor(int fd)
        : _fd(fd)
    {
    }
    ~FileDescriptor()
    {
        if (_fd >= 0) {
            ::close(_fd);
        }
    }
    FileDescriptor(const FileDescriptor&) = delete;
    FileDescriptor& operator=(const FileDescriptor&) = delete;

    int Get() const { return _fd; }
    /// Closes now and reports close's own failure (NFS and some FUSE file
    /// systems report a failed write only here).
    int Close()
    {
        const int result = ::close(_fd);
        _fd = -1;
        return result;
    }

private:
    int _fd;
};

FileStatus WriteSynced(const fs::path& file, std::string_view data, const AtomicFile::WriteFunction& write)
{
    FileDescriptor fd(::open(file.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644));
    if (fd.Get() < 0) {
        return FileStatus::Failed(Describe("cannot create", file, errno));
    }
    std::size_t done = 0;
    while (done < data.size()) {
        const long written = write ? write(fd.Get(), data.data() + done, data.size() - done)
                                   : static_cast<long>(::write(fd.Get(), data.data() + done, data.size() - done));
        if (written < 0) {
            if (errno == EINTR) {
                continue;
            }
            return FileStatus::Failed(Describe("cannot write", file, errno));
        }
        if (written == 0) {
            return FileStatus::Failed(Describe("cannot write", file, ENOSPC));
        }
        done += static_cast<std::size_t>(written);
    }
    if (::fsync(fd.Get()) != 0) {
        return FileStatus::Failed(Describe("cannot sync", file, errno));
    }
    if (fd.Close() != 0) {
        return FileStatus::Failed(Describe("cannot close", file, errno));
    }
    return {};
}

// Makes the rename itself durable. Some file systems cannot sync a folder
// (EINVAL); the file is in place by then, so this only warns.
std::string SyncFolder(const fs::path& folder)
{
    FileDescriptor fd(::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (fd.Get() < 0) {
        return Describe("cannot open the folder of", folder, errno);
    }
    if (::fsync(fd.Get()) != 0 && errno != EINVAL) {
        return Describe("cannot sync the folder", folder, errno);
    }
    return {};
}

fs::path WithSuffix(const fs::path& file, const char* suffix)
{
    fs::path result = file;
    result += suffix;
    return result;
}

} // namespace

FileStatus AtomicFile::Replace(const fs::path& target, std::string_view data, const WriteFunction& write)
{
    const fs::path temporary = WithSuffix(target, ".tmp");
    FileStatus status = WriteSynced(temporary, data, write);
    if (status) {
        if (::rename(temporary.c_str(), target.c_str()) != 0) {
            status = FileStatus::Failed(Describe("cannot rename over", target, errno));
        }
    }
    if (!status) {
        ::unlink(temporary.c_str());
        return status;
    }
    status.Warning = SyncFolder(target.parent_path());
    return status;
}

FileStatus AtomicFile::KeepCopy(const fs::path& source, const fs::path& copy)
{
    const fs::path temporary = WithSuffix(copy, ".tmp");
    ::unlink(temporary.c_str());
    if (::link(source.c_str(), temporary.c_str()) != 0) {
        // No hard links here (some external storage): a synced copy instead.
        std::string error;
        const std::optional<MappedFile> content = Map(source, error);
        if (!content) {
            return FileStatus::Failed(error);
        }
        FileStatus written = WriteSynced(temporary, content->Text(), {});
        if (!written) {
            ::unlink(temporary.c_str());
            return written;
        }
    }
    if (::rename(temporary.c_str(), copy.c_str()) != 0) {
        const int error = errno;
        ::unlink(temporary.c_str());
        return FileStatus::Failed(Describe("cannot rename over", copy, error));
    }
    return {};
}

MappedFile::MappedFile(MappedFile&& other) noexcept
    : _data(std::exchange(other._data, nullptr))
    , _size(std::exchange(other._size, 0))
{
}

MappedFile& MappedFile::operator=(MappedFile&& other) noexcept
{
    if (this != &other) {
        if (_data != nullptr) {
            ::munmap(_data, _size);
        }
        _data = std::exchange(other._data, nullptr);
        _size = std::exchange(other._size, 0);
    }
    return *this;
}

MappedFile::~MappedFile()
{
    if (_data != nullptr) {
        ::munmap(_data, _size);
    }
}

std::optional<MappedFile> AtomicFile::Map(const fs::path& file, std::string& error)
{
    FileDescriptor fd(::open(file.c_str(), O_RDONLY | O_CLOEXEC));
    if (fd.Get() < 0) {
        error = Describe("cannot open", file, errno);
        return std::nullopt;
    }
    struct stat info {};
    if (::fstat(fd.Get(), &info) != 0) {
        error = Describe("cannot inspect", file, errno);
        return std::nullopt;
    }
    if (!S_ISREG(info.st_mode)) {
        error = file.filename().string() + " is not a regular file";
        return std::nullopt;
    }
    MappedFile mapped;
    if (info.st_size == 0) {
        return mapped; // nothing to map; an empty view
    }
    void* data = ::mmap(nullptr, static_cast<std::size_t>(info.st_size), PROT_READ, MAP_PRIVATE | MAP_POPULATE,
                        fd.Get(), 0);
    if (data == MAP_FAILED) {
        error = Describe("cannot read", file, errno);
        return std::nullopt;
    }
    mapped._data = data;
    mapped._size = static_cast<std::size_t>(info.st_size);
    return mapped;
}

} // namespace Game::Model
