/*
 * Gives a file a free timestamped name beside it and renames it there. MoveAside checks the name
 * once more, because the search gives up at a bound and can return a taken one, which rename could
 * replace.
 */
#include "engine/files/MoveAside.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <sys/stat.h>

namespace Engine::Files {
namespace {

bool Taken(const std::string& path)
{
    // lstat, unlike stat, also finds a dangling symlink, so such a name counts as taken.
    struct stat info {};
    return ::lstat(path.c_str(), &info) == 0;
}

} // namespace

std::string CorruptName(const std::string& file, std::chrono::system_clock::time_point now)
{
    // to_time_t may round, so the time is cut to whole seconds first: 03:15:09.900 is stamped
    // 031509.
    const std::time_t seconds = std::chrono::system_clock::to_time_t(std::chrono::floor<std::chrono::seconds>(now));
    std::tm utc{};
    ::gmtime_r(&seconds, &utc);
    char stamp[32];
    std::strftime(stamp, sizeof stamp, "%Y%m%dT%H%M%SZ", &utc);
    const std::string base = file + ".corrupt-" + stamp;
    std::string name = base;
    // Bounded: a folder with a thousand kept files in one second is not worth a loop.
    for (int n = 1; Taken(name) && n < 1000; ++n) {
        name = base + "-" + std::to_string(n);
    }
    return name;
}

std::string MoveAside(const std::string& file, std::chrono::system_clock::time_point now, std::string& error)
{
    const std::string aside = CorruptName(file, now);
    if (Taken(aside)) {
        error = "every name for keeping it is taken";
        return {};
    }
    if (std::rename(file.c_str(), aside.c_str()) != 0) {
        error = std::strerror(errno);
        return {};
    }
    return aside;
}

} // namespace Engine::Files
