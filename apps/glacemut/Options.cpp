/*
 * Reads the command line by matching each argument against one static table, whose rows pair an
 * option's name and help with a handler that checks the value and stores it in GameOptions.
 * ParseOptions works from left to right and stops at the first error; the checks that involve two
 * options come after the loop, when all values are known. HelpText walks the same table, so a new
 * row shows up in the parser and in the help together.
 */
#include "apps/glacemut/Options.h"

#include "engine/core/Log.h"
#include "engine/render/RenderQuality.h"
#include "game/boot/LanguageChoice.h"

#include <charconv>
#include <cmath>
#include <functional>
#include <sstream>
#include <string_view>

namespace Game::App {
namespace {

// An option's value handler returns "" when the value is fine, else what was expected.
using Apply = std::function<std::string(GameOptions& options, const std::string& value)>;

// One row of the table. The views do not own their text; they point at string literals, which last
// as long as the program.
struct OptionSpec {
    std::string_view Name;
    // Being empty or not also tells ParseOptions whether to fetch a value at all.
    std::string_view Argument; ///< "" for a flag
    std::string_view Help;
    // Checks first and writes after, so a rejected value leaves the options as they were. The
    // returned text completes the sentence "NAME expects ...".
    Apply Set;
};

// Accepts the text only if all of it is one decimal integer that fits 64 bits. Empty text, "5x",
// "+5" and " 5" give nullopt, while "-5" parses, so callers check the range themselves.
std::optional<std::int64_t> ParseInteger(const std::string& text)
{
    std::int64_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size()) {
        return std::nullopt;
    }
    return value;
}

// Like ParseInteger, but for decimals, including exponents such as 1e-2. The decimal sign is a
// point in every locale, so "0,5" stops at the comma and is refused. from_chars also reads "inf"
// and "nan", which isfinite turns away; callers can compare without thinking of NaN.
std::optional<double> ParseNumber(const std::string& text)
{
    double value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size() || !std::isfinite(value)) {
        return std::nullopt;
    }
    return value;
}

// Built on the first call and never changed afterwards, so pointers to its rows stay valid. The
// order of the rows is the order of the help text.
const std::vector<OptionSpec>& OptionTable()
{
    static const std::vector<OptionSpec> table = {
        {"--headless", "", "run without window or GL, with a fixed frame delta (deterministic)",
         [](GameOptions& o, const std::string&) {
             o.Headless = true;
             return std::string();
         }},
        {"--dt", "SECONDS", "frame delta of a headless run or of a run with an input script (default 1/60)",
         [](GameOptions& o, const std::string& v) {
             const auto dt = ParseNumber(v);
             // Zero has to be refused here because ParseOptions divides --seconds by this value.
             if (!dt || *dt <= 0 || *dt > 1)
                 return std::string("a number of seconds in (0, 1]");
             o.FrameDelta = *dt;
             return std::string();
         }},
        {"--frames", "N", "stop after N frames",
         [](GameOptions& o, const std::string& v) {
             const auto n = ParseInteger(v);
             if (!n || *n <= 0)
                 return std::string("a whole number above 0");
             o.Frames = *n;
             return std::string();
         }},
        {"--seconds", "S", "stop after S seconds (of frame deltas when headless)",
         [](GameOptions& o, const std::string& v) {
             const auto s = ParseNumber(v);
             if (!s || *s <= 0)
                 return std::string("a number of seconds above 0");
             o.Seconds = *s;
             return std::string();
         }},
        {"--scene", "NAME",
         "run the scene assets/scenes/NAME.json (or a course) by itself, without the game's screens (demos, tests)",
         [](GameOptions& o, const std::string& v) {
             if (v.empty())
                 return std::string("a scene name");
             o.Scene = v;
             return std::string();
         }},
        {"--level", "NAME", "start the game straight in level NAME; the finished ride is saved and its result shown",
         [](GameOptions& o, const std::string& v) {
             if (v.empty())
                 return std::string("a level name");
             o.Level = v;
             return std::string();
         }},
        {"--data-dir", "DIR", "storage folder for profile, settings and log (default: the per-user folder)",
         [](GameOptions& o, const std::string& v) {
             if (v.empty())
                 return std::string("a folder");
             o.DataDir = v;
             return std::string();
         }},
        {"--assets-dir", "DIR", "read game data from DIR instead of the installed assets folder",
         [](GameOptions& o, const std::string& v) {
             if (v.empty())
                 return std::string("a folder");
             o.AssetsDir = v;
             return std::string();
         }},
        {"--log-level", "LEVEL", "debug, info, warning, error or off (default info)",
         [](GameOptions& o, const std::string& v) {
             if (!Engine::Core::Log::ParseLevel(v))
                 return std::string("debug, info, warning, error or off");
             o.LogLevel = v;
             return std::string();
         }},
        {"--screenshot", "FILE", "write the last frame drawn as a PNG file (needs a window or the offscreen driver)",
         [](GameOptions& o, const std::string& v) {
             if (v.empty())
                 return std::string("a file name");
             o.Screenshot = v;
             return std::string();
         }},
        {"--size", "WxH", "window size in pixels (default 1280x720)",
         [](GameOptions& o, const std::string& v) {
             // Splits at the first lower-case x: "1280x720" gives 1280 and 720. With "640x480x2"
             // the second part is "480x2", which ParseInteger refuses.
             const std::size_t x = v.find('x');
             const auto w = x == std::string::npos ? std::nullopt : ParseInteger(v.substr(0, x));
             const auto h = x == std::string::npos ? std::nullopt : ParseInteger(v.substr(x + 1));
             // The range is checked on the 64-bit values, so the casts to int below cannot lose
             // anything.
             if (!w || !h || *w < 16 || *h < 16 || *w > 8192 || *h > 8192)
                 return std::string("WIDTHxHEIGHT, each 16 to 8192");
             o.Width = static_cast<int>(*w);
             o.Height = static_cast<int>(*h);
             return std::string();
         }},
        {"--bench-frames", "N", "time N frames (after a warm-up), print frame and CPU times and draw calls, then quit",
         [](GameOptions& o, const std::string& v) {
             const auto n = ParseInteger(v);
             if (!n || *n <= 0)
                 return std::string("a whole number above 0");
             o.BenchFrames = *n;
             return std::string();
         }},
        {"--input-script", "FILE", "play an input script (JSON timeline of pointer, key and gamepad events)",
         [](GameOptions& o, const std::string& v) {
             if (v.empty())
                 return std::string("a file name");
             o.InputScript = v;
             return std::string();
         }},
        {"--record", "FILE", "record this run's input into FILE as an input script",
         [](GameOptions& o, const std::string& v) {
             if (v.empty())
                 return std::string("a file name");
             o.RecordInput = v;
             return std::string();
         }},
        {"--quality", "LEVEL",
         "render quality for this run: low, medium or high (default: the stored choice, else the one for this device)",
         [](GameOptions& o, const std::string& v) {
             // Parsing serves only as a check here. The text itself is stored, and
             // GameRunner::StartRenderQuality parses it again.
             if (!Engine::Render::ParseQuality(v))
                 return std::string("low, medium or high");
             o.Quality = v;
             return std::string();
         }},
        {"--render-scale", "S", "scale of the 3D view for this run, 0.5 to 1, or dynamic (the UI stays sharp)",
         [](GameOptions& o, const std::string& v) {
             // A fixed scale and the dynamic one exclude each other, so each branch clears the
             // other's field. With "--render-scale 0.7 --render-scale dynamic" only the dynamic
             // setting remains.
             if (v == "dynamic") {
                 o.DynamicScale = true;
                 o.RenderScale.reset();
                 return std::string();
             }
             const auto s = ParseNumber(v);
             if (!s || *s < 0.5 || *s > 1.0)
                 return std::string("a number from 0.5 to 1, or dynamic");
             o.RenderScale = static_cast<float>(*s);
             o.DynamicScale = false;
             return std::string();
         }},
        {"--skip-passes", "LIST",
         "profiling: leave out these passes (shadows, opaque, sky, transparent, ui; comma-separated)",
         [](GameOptions& o, const std::string& v) {
             // Empty text is refused on its own because an empty SkipPasses means that no pass is
             // left out.
             if (v.empty() || !Engine::Render::ParsePasses(v)) {
                 return std::string("pass names among shadows, opaque, sky, transparent, ui");
             }
             o.SkipPasses = v;
             return std::string();
         }},
        {"--trace", "FILE",
         "write the ride's trace into FILE: one JSON line per physics step of the rider and per ride event",
         [](GameOptions& o, const std::string& v) {
             if (v.empty())
                 return std::string("a file name");
             o.TraceFile = v;
             return std::string();
         }},
        {"--language", "XX", "show the texts of this language instead of the device's: EN, RU, DE, JP, ZH or KO",
         [](GameOptions& o, const std::string& v) {
             if (!Game::Boot::IsLanguageName(v))
                 return std::string(Game::Boot::c_languageChoices);
             o.Language = v;
             return std::string();
         }},
        {"--help", "", "print this help and exit",
         [](GameOptions& o, const std::string&) {
             // Only sets the flag: parsing goes on, so a wrong option after --help is still
             // reported as an error.
             o.Help = true;
             return std::string();
         }},
    };
    return table;
}

// Finds a row by its exact name, dashes included; shortened names do not match. Returns nullptr
// for an unknown name, else a pointer into the static table.
const OptionSpec* FindOption(std::string_view name)
{
    for (const OptionSpec& option : OptionTable()) {
        if (option.Name == name) {
            return &option;
        }
    }
    return nullptr;
}

} // namespace

ParseResult ParseOptions(const std::vector<std::string>& arguments)
{
    ParseResult result;
    for (std::size_t i = 1; i < arguments.size(); ++i) {
        const std::string& argument = arguments[i];
        // Only the first equals sign separates, so "--record=a=b" has the value "a=b". Without
        // one, find gives npos and substr returns the whole argument as the name.
        const std::size_t equals = argument.find('=');
        const std::string name = argument.substr(0, equals);
        const OptionSpec* option = FindOption(name);
        if (option == nullptr) {
            // "--foo=1" is reported as --foo, but a stray word such as "a=b" is quoted whole,
            // since it has no option name to cut out.
            result.Error =
                "glacemut: unknown option " + (argument.starts_with("--") ? name : argument) + " (see --help)";
            return result;
        }
        std::string value;
        // A flag never consumes the argument after it: in "--headless 1" the 1 is looked up as an
        // option and reported as unknown.
        if (option->Argument.empty()) {
            if (equals != std::string::npos) {
                result.Error = "glacemut: " + name + " takes no value";
                return result;
            }
        } else if (equals != std::string::npos) {
            // May be empty, as in "--scene="; the handler then refuses it with its own message.
            value = argument.substr(equals + 1);
        } else if (i + 1 < arguments.size()) {
            // The increment steps over the value so that the loop does not read it as an option.
            // It is taken as it stands, even with a leading dash, so "--frames -5" reaches the
            // handler and fails there on its range.
            value = arguments[++i];
        } else {
            result.Error = "glacemut: " + name + " needs " + std::string(option->Argument);
            return result;
        }
        // An option given twice runs its handler twice, and the later value wins. For "--dt 2" the
        // message ends in: expects a number of seconds in (0, 1], got "2".
        const std::string expected = option->Set(result.Options, value);
        if (!expected.empty()) {
            result.Error = "glacemut: " + name + " expects " + expected + ", got \"" + value + "\"";
            return result;
        }
    }
    if (!result.Options.Scene.empty() && !result.Options.Level.empty()) {
        result.Error = "glacemut: --scene runs a scene without the game, --level runs the game: give one of them";
        return result;
    }
    // Runs are counted in whole frames of --dt; a length whose count does not
    // fit would wrap to a run of no frames that still exits 0.
    if (result.Options.Seconds) {
        // A part of a frame counts as a whole one: 1 s at 0.3 s is 3.33 and becomes 4. Taking off
        // 1e-9 absorbs the rounding of the division, so 120.00000000000001 gives 120 and not 121.
        const double frames = std::ceil(*result.Options.Seconds / result.Options.FrameDelta - 1e-9);
        // Compared as doubles, because converting a double too large for the integer type is
        // undefined. The negated form also refuses a NaN, and a quotient that overflowed to
        // infinity fails the comparison as well.
        if (!(frames <= static_cast<double>(c_maxFrames))) {
            std::ostringstream text;
            text << "glacemut: --seconds " << *result.Options.Seconds << " at a frame delta of "
                 << result.Options.FrameDelta << " s is more than " << c_maxFrames << " frames";
            result.Error = text.str();
        }
    }
    return result;
}

std::string HelpText()
{
    std::string text = "usage: glacemut [options]\n\nThe Glacemut snowboarding game. Without --scene or --level "
                       "it starts as a player sees it: loading, the career, the levels.\n\noptions:\n";
    for (const OptionSpec& option : OptionTable()) {
        // Appended piece by piece: GCC 12 warns falsely (-Wrestrict) on "  " + name.
        std::string left = "  ";
        left += option.Name;
        if (!option.Argument.empty()) {
            left += ' ';
            left += option.Argument;
        }
        // Help starts at column 24, or two spaces after a longer left part. "  --dt SECONDS" has
        // 14 characters and is filled up to 24; one of 23 would grow to 25. Resizing to a plain 24
        // would cut off the end of long ones.
        left.resize(std::max<std::size_t>(left.size() + 2, 24), ' ');
        text += left;
        text += option.Help;
        text += '\n';
    }
    text += "\nWithout a display, run with --headless, or offscreen with SDL_VIDEODRIVER=offscreen.\n";
    return text;
}

} // namespace Game::App
