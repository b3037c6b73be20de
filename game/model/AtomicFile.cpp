#include "game/model/AtomicFile.h"

#include "engine/files/RegularFile.h"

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
    explicit FileDescriptor(int fd) : _fd(fd) {}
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

// Gives `file`'s current content a second name of its own at `copy`: a hard
// link where the file system has them, else a synced copy.
FileStatus SecondName(const fs::path& file, const fs::path& copy)
{
    if (::link(file.c_str(), copy.c_str()) == 0) {
        return {};
    }
    // No hard links here (some external storage): a synced copy instead,
    // written under a name of its own and renamed, so `copy` only ever names
    // a complete file.
    std::string error;
    const std::optional<MappedFile> content = AtomicFile::Map(file, error);
    if (!content) {
        return FileStatus::Failed(error);
    }
    const fs::path partial = WithSuffix(copy, ".part");
    FileStatus written = WriteSynced(partial, content->Text(), {});
    if (written && ::rename(partial.c_str(), copy.c_str()) != 0) {
        written = FileStatus::Failed(Describe("cannot rename over", copy, errno));
    }
    if (!written) {
        ::unlink(partial.c_str());
    }
    return written;
}

} // namespace

void AtomicFile::FinishBackup(const fs::path& target, const fs::path& backup)
{
    const fs::path temporary = WithSuffix(backup, ".tmp");
    ::unlink(WithSuffix(temporary, ".part").c_str());
    struct stat left {};
    if (::lstat(temporary.c_str(), &left) != 0) {
        return;
    }
    struct stat current {};
    const bool targetThere = ::stat(target.c_str(), &current) == 0;
    if (S_ISREG(left.st_mode) && (!targetThere || current.st_ino != left.st_ino || current.st_dev != left.st_dev)) {
        // The replacement went through and only the last rename is missing:
        // this is the file it replaced, the backup that should be.
        if (::rename(temporary.c_str(), backup.c_str()) == 0) {
            return;
        }
    }
    // Still a second name of target (the save stopped before its rename), or
    // something else entirely: the backup in place stays as it is.
    ::unlink(temporary.c_str());
}

FileStatus AtomicFile::Replace(const fs::path& target, std::string_view data, const WriteFunction& write,
                               const fs::path& backup)
{
    // The backup's temporary name only ever shares the old file's inode for
    // the moment between the two renames below; one left by a crash there is
    // removed here, so it never outlives the next save.
    const fs::path backupTemporary = backup.empty() ? fs::path() : WithSuffix(backup, ".tmp");
    if (!backup.empty()) {
        FinishBackup(target, backup);
    }
    const fs::path temporary = WithSuffix(target, ".tmp");
    FileStatus status = WriteSynced(temporary, data, write);
    std::string warning;
    bool keepsBackup = false;
    if (status && !backup.empty()) {
        struct stat info {};
        if (::lstat(target.c_str(), &info) == 0 && S_ISREG(info.st_mode)) {
            const FileStatus named = SecondName(target, backupTemporary);
            keepsBackup = named.Ok;
            if (!named) {
                warning = "cannot keep " + backup.filename().string() + ": " + named.Error;
            }
        }
    }
    if (status) {
        if (::rename(temporary.c_str(), target.c_str()) != 0) {
            status = FileStatus::Failed(Describe("cannot rename over", target, errno));
        }
    }
    if (!status) {
        ::unlink(temporary.c_str());
        if (keepsBackup) {
            ::unlink(backupTemporary.c_str());
        }
        return status;
    }
    // The old file's inode now has the temporary name alone, so the backup
    // it becomes is a file of its own that no later write to target touches.
    if (keepsBackup) {
        if (::rename(backupTemporary.c_str(), backup.c_str()) != 0) {
            warning = Describe("cannot rename over", backup, errno);
        }
        // rename does nothing when both names are one file already (a backup
        // an older build linked to the profile); the temporary name goes either way.
        ::unlink(backupTemporary.c_str());
    }
    const std::string synced = SyncFolder(target.parent_path());
    status.Warning = warning.empty() ? synced : (synced.empty() ? warning : warning + "; " + synced);
    return status;
}

MappedFile::MappedFile(MappedFile&& other) noexcept
    : _data(std::exchange(other._data, nullptr)), _size(std::exchange(other._size, 0))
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
    std::optional<Engine::Files::OpenFile> opened =
        Engine::Files::OpenForReading(file.string(), Engine::Files::c_profileLimit, error);
    if (!opened) {
        error = file.filename().string() + ": " + error;
        return std::nullopt;
    }
    MappedFile mapped;
    if (opened->Size() == 0) {
        return mapped; // nothing to map; an empty view
    }
    void* data = ::mmap(nullptr, opened->Size(), PROT_READ, MAP_PRIVATE | MAP_POPULATE, opened->Descriptor(), 0);
    if (data == MAP_FAILED) {
        error = Describe("cannot read", file, errno);
        return std::nullopt;
    }
    mapped._data = data;
    mapped._size = opened->Size();
    return mapped;
}

} // namespace Game::Model
