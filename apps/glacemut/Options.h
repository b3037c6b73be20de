#pragma once
// The command line of the game executable: one table of options (Options.cpp)
// with their help text, parsed into GameOptions.
//
// To add an option: add a field to GameOptions and one row to the table in
// Options.cpp (name, argument name, help line, and how to apply the value).
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace Game::App {

/// The most frames a run may be asked to last (--frames, or --seconds over --dt).
inline constexpr std::int64_t c_maxFrames = 2147483647;

struct GameOptions {
    bool Headless = false;
    double FrameDelta = 1.0 / 60.0;     ///< --dt, headless or with an input script
    std::optional<std::int64_t> Frames; ///< --frames
    std::optional<double> Seconds;      ///< --seconds
    std::string Scene;                  ///< --scene (a scene run by itself; "" = the game, from the pre-load)
    std::string Level;                  ///< --level (straight into this level through the game's states)
    std::string DataDir;                ///< --data-dir ("" = the platform's per-user folder)
    std::string AssetsDir;              ///< --assets-dir ("" = found next to the executable or the build's)
    std::string LogLevel = "info";      ///< --log-level
    bool Help = false;                  ///< --help
    std::string Screenshot;             ///< --screenshot (PNG of the last frame; "" = none)
    int Width = 1280;                   ///< --size WxH
    int Height = 720;
    std::optional<std::int64_t> BenchFrames; ///< --bench-frames
    std::string InputScript;                 ///< --input-script (play an input script; "" = none)
    std::string RecordInput;                 ///< --record (write this run's input as an input script; "" = none)
    std::string SkipPasses;                  ///< --skip-passes (profiling: passes left out; "" = none)
    std::string Quality;                     ///< --quality (low, medium, high; "" = the stored choice)
    std::optional<float> RenderScale;        ///< --render-scale (0.5-1.0; none = the stored choice)
    bool DynamicScale = false;               ///< --render-scale dynamic
    std::string TraceFile;                   ///< --trace (write the ride's trace, JSON lines; "" = none)
    std::string Language;                    ///< --language (a language table's name; "" = the device's)
};

/// What parsing gave: the options, or one line saying what is wrong.
struct ParseResult {
    GameOptions Options;
    std::string Error;
    bool Ok() const { return Error.empty(); }
};

/// Parses argv (argv[0] is skipped). Accepts "--name value" and "--name=value".
ParseResult ParseOptions(const std::vector<std::string>& arguments);

/// The --help text: usage line and one line per option.
std::string HelpText();

} // namespace Game::App
