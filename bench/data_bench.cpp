// Data loading benchmarks: a 10,000-object scene file read, parsed and built,
// and the JSON readers alone on that scene and on the heavy profile, with
// nlohmann (the reader ours replaced) and, where installed, simdjson's
// On-Demand API beside them as baselines, so the choice of parser stays
// measured. Every parse benchmark touches every value (numbers converted,
// strings unescaped), as a loader would.
#include "engine/core/Component.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/core/SceneFileSource.h"
#include "engine/core/TypeRegistry.h"
#include "engine/core/World.h"
#include "engine/core/data/FileSystem.h"
#include "engine/data/JsonPull.h"
#include "engine/data/JsonValue.h"
#include "bench/HeavyProfile.h"

#include <benchmark/benchmark.h>
#include <nlohmann/json.hpp>
#if GLACEMUT_HAVE_SIMDJSON
#include <simdjson.h>
#endif

#include <filesystem>
#include <string>

namespace {

using namespace Engine::Core;

// Stand-alone component whose fields cover a float, an int, a string, a vector and an object
// handle, so a scene load converts each of these kinds. It overrides no Update, so it adds no
// per-frame work of its own.
class BenchSpinner : public Component {
public:
    float Speed = 0;
    int Steps = 0;
    std::string Label;
    Engine::Math::Vec3 Axis{0, 1, 0};
    Handle<GameObject> Target;
};

// Objects as level scenes have them: placement, a tag on some, a component
// with a few fields, every tenth one a child of the one before.
std::string MakeScene(int objectCount)
{
    std::string text = "{\"objects\": [\n";
    for (int i = 0; i < objectCount; ++i) {
        const std::string id = std::to_string(i);
        // For i = 19 this writes id "o19", position [19.5, 0.25, 19] and rotation [0, 19, 0]. The
        // object is left open here, because the optional members and the components follow.
        text += "{\"id\": \"o" + id + "\", \"name\": \"Object " + id + "\", \"position\": [" + id + ".5, 0.25, " +
                std::to_string(i % 97) + "], \"rotation\": [0, " + std::to_string(i % 360) + ", 0]";
        // Children are 9, 19, 29 and so on, and their parents 8, 18, 28 are never children
        // themselves. The hierarchy is therefore one level deep, and a parent stands in the file
        // before its child.
        if (i % 10 == 9) {
            text += ", \"parent\": \"o" + std::to_string(i - 1) + "\"";
        }
        if (i % 5 == 0) {
            text += ", \"tag\": \"Coin\", \"layer\": 9";
        }
        // Each object but the first points at the one before it, so nearly every component carries
        // a reference to look up. Object 0 has no predecessor and gets no Target member.
        text += ", \"components\": [{\"type\": \"BenchSpinner\", \"Speed\": 1.5, \"Steps\": " + id +
                ", \"Label\": \"spinner\", \"Axis\": [0, 1, 0]" +
                (i > 0 ? ", \"Target\": {\"ref\": \"o" + std::to_string(i - 1) + "\"}" : std::string()) + "}]}";
        // JSON allows no comma after the last item, so the last object gets only a line break.
        text += i + 1 < objectCount ? ",\n" : "\n";
    }
    return text + "]}\n";
}

// Writes the generated scene and an empty one into a scratch assets folder.
void PrepareScenes(int objects)
{
    // The type name and the field names must match the strings MakeScene writes, or the generated
    // components no longer describe this type.
    TypeRegistry::Main()
        .Component<BenchSpinner>("BenchSpinner")
        .Field("Speed", &BenchSpinner::Speed)
        .Field("Steps", &BenchSpinner::Steps)
        .Field("Label", &BenchSpinner::Label)
        .Field("Axis", &BenchSpinner::Axis)
        .Field("Target", &BenchSpinner::Target);
    const std::filesystem::path dir = std::filesystem::temp_directory_path() / "glacemut-bench-scene";
    // The file names Big and Empty are the scene names the benchmarks pass to LoadScene.
    FileSystem::WriteText((dir / "scenes" / "Big.json").string(), MakeScene(objects));
    FileSystem::WriteText((dir / "scenes" / "Empty.json").string(), "{\"objects\": []}");
    Resources::SetAssetsDir(dir.string());
    // Keeps informational log lines out of the timed loads; Finish sets the level back.
    Log::SetLevel(LogLevel::Warning);
}

// Undoes PrepareScenes for whichever benchmark runs next in this process: loaded resources are
// dropped, then the assets folder and log level are restored. BM_Core_SceneLoad reaches it after a
// failed load too, since it leaves its loop with break.
void Finish(benchmark::State& state, int objects)
{
    state.counters["objects"] = objects;
    Resources::UnloadAll();
    Resources::SetAssetsDir(GLACEMUT_ASSETS_DIR);
    Log::SetLevel(LogLevel::Info);
}

// Read, parse and build the scene; the old (empty) scene goes in the same call.
void BM_Core_SceneLoad(benchmark::State& state)
{
    const int objects = static_cast<int>(state.range(0));
    PrepareScenes(objects);
    World world;
    world.MakeCurrent();
    world.Scenes().AddSource(std::make_shared<SceneFileSource>());
    for (auto _ : state) {
        try {
            world.Scenes().LoadScene("Big");
        } catch (const std::exception& error) {
            // SkipWithError only marks the run as failed; the loop has to be left by hand.
            state.SkipWithError(error.what());
            break;
        }
        // Going back to the empty scene is not timed, so that the next timed load does not also
        // pay for removing the big one.
        state.PauseTiming();
        world.Scenes().LoadScene("Empty");
        state.ResumeTiming();
    }
    Finish(state, objects);
}

// Replacing the loaded 10,000-object scene with an empty one: the other half
// of a scene change.
void BM_Core_SceneUnload(benchmark::State& state)
{
    const int objects = static_cast<int>(state.range(0));
    PrepareScenes(objects);
    World world;
    world.MakeCurrent();
    world.Scenes().AddSource(std::make_shared<SceneFileSource>());
    for (auto _ : state) {
        // The reverse of BM_Core_SceneLoad: building the big scene is untimed, and only its
        // replacement is measured.
        state.PauseTiming();
        world.Scenes().LoadScene("Big");
        state.ResumeTiming();
        world.Scenes().LoadScene("Empty");
    }
    Finish(state, objects);
}

// Built on the first call. Callers evaluate it as an argument or before their loop, so generating
// the text is never part of a measured parse.
const std::string& SceneText()
{
    static const std::string text = MakeScene(10000);
    return text;
}

// --- Walks that touch every value --------------------------------------------------

double Walk(const Engine::Data::JsonValue& value)
{
    using Type = Engine::Data::JsonValue::Type;
    // Key lengths, string lengths and numbers are added into one sum, which gives the caller a
    // result that depends on the whole document. For example {"a": [1, "xy"]} gives 1 + 1 + 2 = 4.
    switch (value.type()) {
    case Type::Array: {
        double sum = 0;
        for (const auto& item : value.elements())
            sum += Walk(item);
        return sum;
    }
    case Type::Object: {
        double sum = 0;
        for (const auto& member : value.items())
            sum += static_cast<double>(member.key.size()) + Walk(member.value);
        return sum;
    }
    case Type::String:
        return static_cast<double>(value.Text().size());
    default:
        return value.get<double>();
    }
}

double Walk(const nlohmann::ordered_json& value)
{
    if (value.is_array() || value.is_object()) {
        double sum = 0;
        for (auto it = value.begin(); it != value.end(); ++it) {
            // An iterator has a key only when it walks an object; asking for one on an array
            // throws.
            if (value.is_object())
                sum += static_cast<double>(it.key().size());
            sum += Walk(*it);
        }
        return sum;
    }
    if (value.is_string())
        return static_cast<double>(value.get_ref<const std::string&>().size());
    // Booleans and null add 0.
    return value.is_number() ? value.get<double>() : 0.0;
}

// The pull reader over any document: every value read, strings unescaped.
double Walk(Engine::Data::JsonPull& json, std::string& scratch)
{
    double sum = 0;
    // The first character of a value tells its kind, and the matching read then consumes it.
    // Whatever is not a container, string, boolean or null is read as a number.
    switch (json.PeekValue()) {
    case '{': {
        json.BeginObject();
        std::string_view name;
        while (json.NextMember(name))
            sum += static_cast<double>(name.size()) + Walk(json, scratch);
        return sum;
    }
    case '[':
        json.BeginArray();
        while (json.NextItem())
            sum += Walk(json, scratch);
        return sum;
    case '"':
        // One scratch string serves the whole recursion, which saves a new string per value. Its
        // size is taken at once, before another read can overwrite it.
        json.ReadString(scratch);
        return static_cast<double>(scratch.size());
    case 't':
    case 'f':
        return json.ReadBool() ? 1 : 0;
    case 'n':
        // The peek already showed the kind, so the result is ignored; the call is there to move
        // past the null.
        json.TryNull();
        return 0;
    default:
        return json.ReadFloat();
    }
}

void SetBytes(benchmark::State& state, const std::string& text)
{
    // Total bytes over all iterations, from which the library reports throughput. This makes texts
    // of different sizes comparable.
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * text.size()));
}

// Common loop for the readers: parse takes the text and returns the sum of its walk. Passing that
// sum to DoNotOptimize stops the compiler from dropping the work as unused.
template <class Parse>
void ParseBench(benchmark::State& state, const std::string& text, Parse parse)
{
    for (auto _ : state) {
        benchmark::DoNotOptimize(parse(text));
    }
    SetBytes(state, text);
}

// Times building the tree and then walking it. The document is held in a local until the walk is
// over, and a parse without a result gives -1.
double OursTree(const std::string& text)
{
    std::string error;
    const auto document = Engine::Data::JsonDocument::Parse(text, error);
    return document ? Walk(document->Root()) : -1;
}

// No tree is built: parsing and walking are a single pass, with a fresh reader and scratch string
// per call.
double OursPull(const std::string& text)
{
    Engine::Data::JsonPull json(text);
    std::string scratch;
    return Walk(json, scratch);
}

// The parsed temporary lives until the end of the full expression, so the walk can take it by
// reference.
double Nlohmann(const std::string& text) { return Walk(nlohmann::ordered_json::parse(text)); }

void BM_Data_SceneTree(benchmark::State& state) { ParseBench(state, SceneText(), OursTree); }
void BM_Data_SceneNlohmann(benchmark::State& state) { ParseBench(state, SceneText(), Nlohmann); }
void BM_Data_ProfileTree(benchmark::State& state) { ParseBench(state, Bench::HeavyText(), OursTree); }
void BM_Data_ProfilePull(benchmark::State& state) { ParseBench(state, Bench::HeavyText(), OursPull); }
void BM_Data_ProfileNlohmann(benchmark::State& state) { ParseBench(state, Bench::HeavyText(), Nlohmann); }

#if GLACEMUT_HAVE_SIMDJSON
// On-Demand parses as the values are visited, so this walk is itself most of the parsing. Each
// value is consumed once, going forward, and value() throws when a step reported an error.
double Walk(simdjson::ondemand::value value)
{
    switch (value.type().value()) {
    case simdjson::ondemand::json_type::array: {
        double sum = 0;
        for (auto item : value.get_array())
            sum += Walk(item.value());
        return sum;
    }
    case simdjson::ondemand::json_type::object: {
        double sum = 0;
        for (auto field : value.get_object()) {
            sum += static_cast<double>(field.unescaped_key().value().size()) + Walk(field.value().value());
        }
        return sum;
    }
    case simdjson::ondemand::json_type::string:
        return static_cast<double>(value.get_string().value().size());
    case simdjson::ondemand::json_type::number:
        return value.get_double().value();
    case simdjson::ondemand::json_type::boolean:
        return value.get_bool().value() ? 1 : 0;
    default:
        return 0;
    }
}

// Takes the text function itself as the template argument, so SceneText and Bench::HeavyText both
// fit without a wrapper.
template <const std::string& (*Text)()>
void SimdjsonBench(benchmark::State& state)
{
    // The padded copy is the caller's in simdjson: made once, outside the timing.
    const simdjson::padded_string padded(Text());
    // Kept across iterations so that its buffers are reused; it must also outlive each document it
    // iterates.
    simdjson::ondemand::parser parser;
    for (auto _ : state) {
        auto document = parser.iterate(padded);
        benchmark::DoNotOptimize(Walk(document.get_value().value()));
    }
    SetBytes(state, Text());
}
void BM_Data_SceneSimdjson(benchmark::State& state) { SimdjsonBench<SceneText>(state); }
void BM_Data_ProfileSimdjson(benchmark::State& state) { SimdjsonBench<Bench::HeavyText>(state); }
// Registered inside the #if, so a build without simdjson simply lists no such baselines.
BENCHMARK(BM_Data_SceneSimdjson)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Data_ProfileSimdjson)->Unit(benchmark::kMillisecond);
#endif

} // namespace

BENCHMARK(BM_Data_SceneTree)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Data_SceneNlohmann)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Data_ProfileTree)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Data_ProfilePull)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Data_ProfileNlohmann)->Unit(benchmark::kMillisecond);
// The argument arrives as state.range(0), the object count. It equals the count in SceneText, so
// the full load and the parse-only results describe the same scene.
BENCHMARK(BM_Core_SceneLoad)->Arg(10000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Core_SceneUnload)->Arg(10000)->Unit(benchmark::kMillisecond);
