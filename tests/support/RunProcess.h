#pragma once
// Runs an executable of ours as a child process with a watchdog: no shell in
// between (arguments may hold ">", "(" and blanks), stdout and stderr into
// files, and the child killed when it outlives the deadline, so a test of
// something that used to hang fails instead of hanging the suite. Reports
// the exit code, the output, the wall time and the child's peak resident
// memory. Header-only, for the suites under tests/ that run executables.
#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

extern char** environ;

namespace Testing {

struct ProcessResult {
    /// The exit code; 128 + signal for a crash; -1 when it could not start.
    int Exit = -1;
    std::string Out;
    std::string Err;
    /// Killed by the watchdog.
    bool TimedOut = false;
    double Seconds = 0.0;
    /// Peak resident set of the child, in kilobytes.
    long PeakKilobytes = 0;
};

inline std::string ReadWholeFile(const std::filesystem::path& file)
{
    std::ifstream in(file, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

/// Runs `argv` (argv[0] is the executable's path) with `extraEnv` ("NAME=value")
/// added to this process's environment; output goes to `outputStem`.out/.err.
inline ProcessResult RunProcess(const std::vector<std::string>& argv, const std::filesystem::path& outputStem,
                                std::chrono::milliseconds deadline = std::chrono::seconds(20),
                                const std::vector<std::string>& extraEnv = {})
{
    std::filesystem::create_directories(outputStem.parent_path());
    const std::string outFile = outputStem.string() + ".out";
    const std::string errFile = outputStem.string() + ".err";
    std::vector<std::string> words = argv;
    std::vector<char*> args;
    for (std::string& w : words)
        args.push_back(w.data());
    args.push_back(nullptr);
    std::vector<std::string> environment = extraEnv;
    for (char** e = environ; *e != nullptr; ++e)
        environment.emplace_back(*e);
    std::vector<char*> env;
    for (std::string& e : environment)
        env.push_back(e.data());
    env.push_back(nullptr);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 1, outFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    posix_spawn_file_actions_addopen(&actions, 2, errFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    ProcessResult result;
    pid_t pid = 0;
    const auto start = std::chrono::steady_clock::now();
    const int spawned = posix_spawn(&pid, args[0], &actions, nullptr, args.data(), env.data());
    posix_spawn_file_actions_destroy(&actions);
    if (spawned != 0) {
        return result;
    }
    int status = 0;
    struct rusage usage {};
    while (true) {
        const pid_t done = wait4(pid, &status, WNOHANG, &usage);
        if (done == pid) {
            break;
        }
        if (std::chrono::steady_clock::now() - start > deadline) {
            result.TimedOut = true;
            kill(pid, SIGKILL);
            wait4(pid, &status, 0, &usage);
            break;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    result.Seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    result.Exit = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    result.PeakKilobytes = usage.ru_maxrss;
    result.Out = ReadWholeFile(outFile);
    result.Err = ReadWholeFile(errFile);
    return result;
}

} // namespace Testing
