/*
 * Filters each line by level, then under one lock copies it to stderr, to the file or the pending
 * queue, and to the sinks. While no file is open, lines collect in the queue, and OpenFile writes
 * them ahead of later ones. The functions share one state, built on first use by State().
 * LogCapture is itself a sink that stores lines until its destructor unregisters it.
 */
#include "engine/core/Log.h"

#include <algorithm>
#include <atomic>
#include <cctype>
#include <cstdio>
#include <deque>
#include <fstream>
#include <memory>
#include <mutex>

namespace Engine::Core {
namespace {

// Lines written before the storage folder is known are kept so the log file
// still tells the whole story of a run; the cap stops a run that never opens a
// file from growing without bound.
constexpr std::size_t c_maxPendingLines = 4096;

struct LogState {
    std::recursive_mutex mutex;
    // Atomic so that IsEnabled can read it without taking the mutex.
    std::atomic<LogLevel> level{LogLevel::Info};
    bool stderrEnabled = true;
    std::ofstream file;
    std::string filePath;
    std::deque<std::string> pending;
    std::vector<std::pair<Log::SinkId, Log::Sink>> sinks;
    // Only counts up, so a late RemoveSink with an old id cannot hit a newer sink.
    Log::SinkId nextSink = 1;
    Log::StackTraceProvider stackTrace;
};

LogState& State()
{
    // Never destroyed: threads and static destructors may still log at exit.
    static LogState* state = new LogState();
    return *state;
}

} // namespace

void Log::Debug(std::string_view line) { Write(LogLevel::Debug, line); }
void Log::Info(std::string_view line) { Write(LogLevel::Info, line); }
void Log::Warning(std::string_view line) { Write(LogLevel::Warning, line); }
void Log::Error(std::string_view line) { Write(LogLevel::Error, line); }

void Log::Write(LogLevel level, std::string_view line)
{
    if (!IsEnabled(level)) {
        return;
    }
    LogState& s = State();
    std::string text(line);
    // Recursive lock: a sink that logs must not deadlock, and sinks run under
    // the lock so every output sees lines in the same order.
    std::lock_guard lock(s.mutex);
    if (s.stderrEnabled) {
        std::fwrite(text.data(), 1, text.size(), stderr);
        std::fputc('\n', stderr);
    }
    if (s.file.is_open()) {
        s.file << text << '\n';
        // Flushed at once: the file is most wanted after a crash.
        s.file.flush();
    } else {
        // At the cap the oldest line goes first: after 5000 lines without a file, the first 904
        // are gone and the last 4096 remain.
        if (s.pending.size() >= c_maxPendingLines) {
            s.pending.pop_front();
        }
        s.pending.push_back(text);
    }
    for (const auto& [id, sink] : s.sinks) {
        sink(level, text);
    }
}

void Log::SetLevel(LogLevel level) { State().level = level; }
LogLevel Log::Level() { return State().level; }

// Relies on the declaration order of LogLevel: with Warning set, Error passes and Info does not.
// Off needs its own test because, as the highest value, it would otherwise pass every filter.
bool Log::IsEnabled(LogLevel level) { return level != LogLevel::Off && level >= State().level.load(); }

std::optional<LogLevel> Log::ParseLevel(std::string_view text)
{
    std::string lower(text);
    // The unsigned char parameter matters: std::tolower is undefined for negative values, which a
    // plain char may hold.
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    for (LogLevel level : {LogLevel::Debug, LogLevel::Info, LogLevel::Warning, LogLevel::Error, LogLevel::Off}) {
        // Matching against LevelName keeps parsing and naming in step. Spaces are not trimmed, so
        // " info" gives nullopt.
        if (lower == LevelName(level)) {
            return level;
        }
    }
    return std::nullopt;
}

std::string_view Log::LevelName(LogLevel level)
{
    switch (level) {
    case LogLevel::Debug:
        return "debug";
    case LogLevel::Info:
        return "info";
    case LogLevel::Warning:
        return "warning";
    case LogLevel::Error:
        return "error";
    case LogLevel::Off:
        return "off";
    }
    return "info";
}

bool Log::OpenFile(const std::string& path)
{
    LogState& s = State();
    std::lock_guard lock(s.mutex);
    if (s.file.is_open()) {
        s.file.close();
    }
    s.file.open(path, std::ios::out | std::ios::trunc | std::ios::binary);
    if (!s.file.is_open()) {
        // The pending lines are left alone on failure, so a later successful open can still write
        // them.
        s.filePath.clear();
        return false;
    }
    s.filePath = path;
    for (const std::string& line : s.pending) {
        s.file << line << '\n';
    }
    // Emptied so that closing and reopening does not write the same lines into the next file.
    s.pending.clear();
    s.file.flush();
    return true;
}

void Log::CloseFile()
{
    LogState& s = State();
    std::lock_guard lock(s.mutex);
    if (s.file.is_open()) {
        s.file.close();
    }
    s.filePath.clear();
}

std::string Log::FilePath()
{
    LogState& s = State();
    std::lock_guard lock(s.mutex);
    return s.filePath;
}

void Log::SetStderrEnabled(bool enabled)
{
    LogState& s = State();
    std::lock_guard lock(s.mutex);
    s.stderrEnabled = enabled;
}

Log::SinkId Log::AddSink(Sink sink)
{
    LogState& s = State();
    std::lock_guard lock(s.mutex);
    const SinkId id = s.nextSink++;
    s.sinks.emplace_back(id, std::move(sink));
    return id;
}

void Log::RemoveSink(SinkId id)
{
    LogState& s = State();
    std::lock_guard lock(s.mutex);
    std::erase_if(s.sinks, [id](const auto& entry) { return entry.first == id; });
}

std::string Log::CurrentStackTrace()
{
    StackTraceProvider provider;
    {
        LogState& s = State();
        std::lock_guard lock(s.mutex);
        // Copied under the lock but called after this function has let go of it, so a slow stack
        // walk does not itself hold up other threads that log.
        provider = s.stackTrace;
    }
    return provider ? provider() : std::string();
}

void Log::SetStackTraceProvider(StackTraceProvider provider)
{
    LogState& s = State();
    std::lock_guard lock(s.mutex);
    s.stackTrace = std::move(provider);
}

struct LogCapture::State {
    mutable std::mutex mutex;
    std::vector<std::string> lines;
};

LogCapture::LogCapture() : _state(std::make_unique<State>())
{
    // The sink captures a raw pointer to the heap-allocated state, which stays valid because the
    // destructor removes the sink before _state is freed.
    State* state = _state.get();
    _sink = Log::AddSink([state](LogLevel, const std::string& line) {
        std::lock_guard lock(state->mutex);
        state->lines.push_back(line);
    });
}

// RemoveSink takes the log's lock, so it waits for a line another thread is still delivering to
// this sink.
LogCapture::~LogCapture() { Log::RemoveSink(_sink); }

std::vector<std::string> LogCapture::Lines() const
{
    std::lock_guard lock(_state->mutex);
    return _state->lines;
}

bool LogCapture::Contains(std::string_view text) const
{
    std::lock_guard lock(_state->mutex);
    return std::any_of(_state->lines.begin(), _state->lines.end(),
                       [text](const std::string& line) { return line.find(text) != std::string::npos; });
}

void LogCapture::Clear()
{
    std::lock_guard lock(_state->mutex);
    _state->lines.clear();
}

} // namespace Engine::Core
