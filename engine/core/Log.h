#pragma once
// Engine::Core::Log — the one diagnostic log of the engine and the game.
//
// Every line begins with the tag of the component that writes it, given by the
// caller as part of the text ("(gameCore) profile loaded"). The log adds no
// timestamps or level prefixes of its own, so that two headless runs of the
// same scene write the same file byte for byte.
//
// Lines go to stderr, to the log file (once the platform layer has opened it in
// the storage folder; earlier lines are kept and written when it opens) and to
// any sinks tests have added. Every function may be called from any thread; a
// line is never interleaved with another.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Engine::Core {

/// Severity of a line; lines below the current level are dropped everywhere.
enum class LogLevel : std::uint8_t { Debug, Info, Warning, Error, Off };

class Log {
public:
    using Sink = std::function<void(LogLevel level, const std::string& line)>;
    using SinkId = std::uint64_t;
    using StackTraceProvider = std::function<std::string()>;

    // --- Writing -----------------------------------------------------------
    /// Writes a diagnostic line meant for engineers, dropped by default.
    static void Debug(std::string_view line);
    /// Writes an ordinary line.
    static void Info(std::string_view line);
    /// Writes a line about something unexpected that the program survives.
    static void Warning(std::string_view line);
    /// Writes a line about a failure.
    static void Error(std::string_view line);
    /// Writes a line at the given level.
    static void Write(LogLevel level, std::string_view line);

    // --- Level filter ------------------------------------------------------
    /// Sets the lowest level that is written (default Info).
    static void SetLevel(LogLevel level);
    /// The lowest level that is written.
    static LogLevel Level();
    /// Whether a line of this level would be written; lets callers skip formatting.
    static bool IsEnabled(LogLevel level);
    /// Parses "debug", "info", "warning", "error" or "off" (any case).
    static std::optional<LogLevel> ParseLevel(std::string_view text);
    /// The lower-case name ParseLevel accepts for a level.
    static std::string_view LevelName(LogLevel level);

    // --- Outputs -----------------------------------------------------------
    /// Starts writing to a file (truncated), first flushing the lines kept so far.
    /// Returns false when the file cannot be opened; logging goes on without it.
    static bool OpenFile(const std::string& path);
    /// Flushes and closes the log file; later lines are kept for the next OpenFile.
    static void CloseFile();
    /// The open log file's path, empty when none is open.
    static std::string FilePath();
    /// Turns the copy to stderr on or off (on by default).
    static void SetStderrEnabled(bool enabled);
    /// Adds a sink that receives every written line; returns its id.
    static SinkId AddSink(Sink sink);
    /// Removes a sink; unknown ids are ignored.
    static void RemoveSink(SinkId id);

    // --- Stack traces ------------------------------------------------------
    /// The current call stack as text, one frame a line; empty where the
    /// platform cannot tell.
    static std::string CurrentStackTrace();
    /// Installs the platform's stack walker (the platform layer does this).
    static void SetStackTraceProvider(StackTraceProvider provider);
};

/// Collects the lines written while it lives; for tests.
class LogCapture {
public:
    LogCapture();
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    /// The lines captured so far, in order.
    std::vector<std::string> Lines() const;
    /// Whether any captured line contains the text.
    bool Contains(std::string_view text) const;
    /// Forgets the lines captured so far.
    void Clear();

private:
    struct State;
    std::unique_ptr<State> _state;
    Log::SinkId _sink;
};

} // namespace Engine::Core
