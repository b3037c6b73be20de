#include "apps/glacemut/GameApp.h"

#include "apps/glacemut/FrameBench.h"
#include "apps/glacemut/PhysicsDebugView.h"
#include "apps/glacemut/TypeRegistration.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/core/SceneFileSource.h"
#include "engine/core/StoredSettings.h"
#include "engine/core/TypeRegistry.h"
#include "engine/core/World.h"
#include "engine/core/data/DataError.h"
#include "engine/core/data/FileSystem.h"
#include "engine/physics/LayerMatrix.h"
#include "engine/physics/PhysicsSystem.h"
#include "engine/platform/AppEvents.h"
#include "engine/platform/AssetFiles.h"
#include "engine/platform/BackKey.h"
#include "engine/platform/EventPump.h"
#include "engine/platform/Input.h"
#include "engine/platform/InputSystem.h"
#include "engine/platform/Platform.h"
#include "engine/platform/StackTrace.h"
#include "engine/platform/StorageFolder.h"
#include "engine/platform/Window.h"
#include "engine/render/RenderSystem.h"

#include <SDL.h>

#include <chrono>

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <optional>

namespace Game::App {
namespace {

using Engine::Core::Log;
namespace Platform = Engine::Platform;

constexpr const char* c_logFileName = "glacemut.log";
// The run before's log is kept once: after a crash the next start must not wipe the evidence.
constexpr const char* c_previousLogFileName = "glacemut.previous.log";
constexpr const char* c_storedSettingsFileName = "stored_settings.json";

int Fail(const std::string& line) {
    std::fprintf(stderr, "%s\n", line.c_str());
    // Also in the log file, when it is open, for whoever reads that later.
    if (!Log::FilePath().empty()) {
        Log::SetStderrEnabled(false);
        Log::Error(line);
        Log::SetStderrEnabled(true);
    }
    return c_exitFailure;
}

// --assets-dir wins; then an assets folder beside the executable (how the game
// is installed and packaged); then the source tree the build came from.
std::optional<std::string> FindAssetsDir(const GameOptions& options) {
    if (!options.AssetsDir.empty()) {
        if (!Engine::Core::FileSystem::IsDirectory(options.AssetsDir)) {
            return std::nullopt;
        }
        return std::filesystem::absolute(options.AssetsDir).lexically_normal().string();
    }
    if (char* base = SDL_GetBasePath()) {
        const std::filesystem::path beside = std::filesystem::path(base) / "assets";
        SDL_free(base);
        if (Engine::Core::FileSystem::IsDirectory(beside.string())) {
            return beside.string();
        }
    }
    return std::string(GLACEMUT_ASSETS_DIR);
}

// How many frames a run lasts; nullopt runs until a quit request.
std::optional<std::int64_t> HeadlessFrameLimit(const GameOptions& options) {
    std::optional<std::int64_t> limit = options.Frames;
    if (options.Seconds) {
        // Counted in whole frames, so a run's length never depends on float sums.
        const auto frames = static_cast<std::int64_t>(std::ceil(*options.Seconds / options.FrameDelta - 1e-9));
        limit = limit ? std::min(*limit, frames) : frames;
    }
    return limit;
}

class GameRunner {
public:
    explicit GameRunner(const GameOptions& options) : _options(options) {}

    int Run() {
        Log::SetLevel(Log::ParseLevel(_options.LogLevel).value_or(Engine::Core::LogLevel::Info));
        Platform::StackTrace::InstallIntoLog();

        if (_options.Headless && (!_options.Screenshot.empty() || _options.BenchFrames)) {
            return Fail("glacemut: --screenshot and --bench-frames draw frames: run with a window, or with "
                        "SDL_VIDEODRIVER=offscreen instead of --headless");
        }
        if (!_options.Headless && !Platform::Platform::DisplayNamed()) {
            return Fail(Platform::Platform::NoDisplayMessage());
        }
        try {
            _platform = std::make_unique<Platform::Platform>(!_options.Headless);
        } catch (const std::exception& error) {
            return Fail(_options.Headless ? "glacemut: cannot start SDL: " + std::string(error.what())
                                          : Platform::Platform::NoDisplayMessage(error.what()));
        }
        if (const int failed = OpenStorage(); failed != c_exitOk) {
            return failed;
        }
        const std::optional<std::string> assets = FindAssetsDir(_options);
        if (!assets) {
            return Fail("glacemut: assets folder \"" + _options.AssetsDir + "\" not found");
        }
        Engine::Core::Resources::SetAssetsDir(*assets);
        Platform::AssetFiles::InstallIntoResources();
        Log::Debug("(glacemut) assets folder " + *assets);

        RegisterAllTypes(Engine::Core::TypeRegistry::Main());
        _world = std::make_unique<Engine::Core::World>();
        _world->MakeCurrent();
        _world->Scenes().AddSource(std::make_shared<Engine::Core::SceneFileSource>());
        AttachEvents();
        if (const int failed = StartInput(*assets); failed != c_exitOk) {
            return failed;
        }
        try {
            _physics = std::make_unique<Engine::Physics::PhysicsSystem>(
                *_world, Engine::Physics::LayerMatrix::Load(*assets + "/settings/PhysicsLayers.json"));
        } catch (const std::exception& error) {
            return Fail("glacemut: " + std::string(error.what()));
        }

        if (!_options.Headless) {
            try {
                Platform::WindowSettings settings;
                settings.Width = _options.Width;
                settings.Height = _options.Height;
                // A benchmark measures the frame, not the display's refresh.
                settings.VSync = !_options.BenchFrames;
                _window = std::make_unique<Platform::Window>(settings);
            } catch (const std::exception& error) {
                return Fail("glacemut: " + std::string(error.what()));
            }
        }
        try {
            _render = std::make_unique<Engine::Render::RenderSystem>(*_world, _window != nullptr);
        } catch (const std::exception& error) {
            return Fail("glacemut: cannot start the renderer: " + std::string(error.what()));
        }
        if (_render->GetRenderer() != nullptr && !_options.SkipPasses.empty()) {
            _render->GetRenderer()->SetPasses(Engine::Render::Passes::All &
                                              ~Engine::Render::ParsePasses(_options.SkipPasses).value_or(0));
        }
        _debugView = std::make_unique<PhysicsDebugView>(*_world, *_physics, *_render,
                                                        Platform::Input::Main().Actions());
        if (const int failed = LoadFirstScene(); failed != c_exitOk) {
            return failed;
        }
        const int result = _options.BenchFrames ? Bench(*_options.BenchFrames) : Loop();
        Shutdown();
        // After shutdown's log lines, so the report's last line is the last
        // line of the run on stdout and stderr alike.
        if (!_benchReport.empty()) {
            std::fputs(_benchReport.c_str(), stdout);
            std::fflush(stdout);
        }
        return _recordFailed ? c_exitFailure : result;
    }

private:
    int OpenStorage() {
        try {
            Platform::StorageFolder::SetMain(Platform::StorageFolder::Open(_options.DataDir));
        } catch (const std::exception& error) {
            return Fail("glacemut: " + std::string(error.what()));
        }
        const Platform::StorageFolder& storage = Platform::StorageFolder::Main();
        if (storage.Exists(c_logFileName)) {
            std::error_code ignored;
            std::filesystem::rename(storage.PathOf(c_logFileName), storage.PathOf(c_previousLogFileName), ignored);
        }
        if (!Log::OpenFile(storage.PathOf(c_logFileName))) {
            Log::Warning("(glacemut) cannot write the log file in " + storage.Root());
        }
        Log::Debug("(glacemut) storage folder " + storage.Root());
        Engine::Core::StoredSettings::SetMain(
            std::make_shared<Engine::Core::StoredSettings>(storage.PathOf(c_storedSettingsFileName)));
        return c_exitOk;
    }

    void AttachEvents() {
        _appEvents.Attach(_pump);
        Platform::BackKey::Main().Attach(_pump);
        Engine::Core::World* world = _world.get();
        _appEvents.SetListener({
            .FocusChanged = [world](bool hasFocus) { world->SendApplicationFocus(hasFocus); },
            .PauseChanged =
                [world](bool paused) {
                    world->SendApplicationPause(paused);
                    // A paused phone app may be killed without another word.
                    if (paused) {
                        Engine::Core::StoredSettings::Main().Save();
                    }
                },
        });
    }

    // Input runs headless and windowed alike; a script plays from the first
    // frame, and a recording is written at the end of the run.
    int StartInput(const std::string& assets) {
        Platform::Input& input = Platform::Input::Main();
        try {
            input.Actions().SetBindings(Platform::InputBindings::Load(assets + "/settings/InputBindings.json"));
            if (!_options.InputScript.empty()) {
                input.Play(Platform::InputScript::Load(_options.InputScript));
            }
            if (!_options.RecordInput.empty()) {
                // Written once now so that a path that cannot be written fails
                // before the run, not after it.
                Platform::InputScript().Save(_options.RecordInput);
                input.StartRecording();
            }
        } catch (const std::exception& error) {
            return Fail("glacemut: " + std::string(error.what()));
        }
        const Engine::Math::Vec2 screen(static_cast<float>(_options.Width), static_cast<float>(_options.Height));
        input.SetScreenSize(screen, screen);
        input.Attach(_pump);
        input.SetBackKey(&Platform::BackKey::Main());
        // A live pad would make a headless run depend on the desk it runs on.
        if (!_options.Headless) {
            input.StartGamepads();
        }
        _world->AddSystem(_inputSystem);
        return c_exitOk;
    }

    void TellInputTheScreen(const Platform::PixelSize& drawable) {
        const Platform::PixelSize window = _window->Size();
        Platform::Input::Main().SetScreenSize(
            {static_cast<float>(window.Width), static_cast<float>(window.Height)},
            {static_cast<float>(drawable.Width), static_cast<float>(drawable.Height)});
    }

    void SaveRecording() {
        Platform::Input& input = Platform::Input::Main();
        if (!input.IsRecording()) {
            return;
        }
        try {
            input.StopRecording().Save(_options.RecordInput);
            Log::Info("(glacemut) input recorded to " + _options.RecordInput);
        } catch (const std::exception& error) {
            Fail("glacemut: " + std::string(error.what()));
            _recordFailed = true;
        }
    }

    int LoadFirstScene() {
        Engine::Core::SceneManager& scenes = _world->Scenes();
        if (!scenes.HasScene(_options.Scene)) {
            const std::string file = Engine::Core::SceneFileSource().FileOf(_options.Scene);
            return Fail("glacemut: no scene \"" + _options.Scene + "\"" +
                        (file.empty() ? "" : " (" + Engine::Core::Resources::DisplayName(file) + " not found)"));
        }
        try {
            scenes.LoadScene(_options.Scene);
        } catch (const std::exception& error) {
            return Fail("glacemut: cannot load scene \"" + _options.Scene + "\": " + error.what());
        }
        Log::Info("(glacemut) scene " + _options.Scene + " loaded");
        return c_exitOk;
    }

    int Loop() {
        const std::optional<std::int64_t> frameLimit =
            _options.Headless ? HeadlessFrameLimit(_options) : _options.Frames;
        const Uint64 frequency = SDL_GetPerformanceFrequency();
        const Uint64 start = SDL_GetPerformanceCounter();
        Uint64 last = start;
        std::int64_t frames = 0;
        try {
            while (!_appEvents.QuitRequested() && (!frameLimit || frames < *frameLimit)) {
                _pump.Pump();
                if (_appEvents.QuitRequested()) {
                    break;
                }
                double delta = _options.FrameDelta;
                if (!_options.Headless) {
                    const Uint64 now = SDL_GetPerformanceCounter();
                    delta = static_cast<double>(now - last) / static_cast<double>(frequency);
                    last = now;
                    if (_options.Seconds && static_cast<double>(now - start) / frequency >= *_options.Seconds) {
                        break;
                    }
                }
                if (_window) {
                    const Platform::PixelSize size = _window->DrawableSize();
                    _render->SetWindowSize(size.Width, size.Height);
                    TellInputTheScreen(size);
                }
                _world->Frame(delta);
                if (_window) {
                    // Without a frame limit any frame may be the last one.
                    const bool last = frameLimit && frames + 1 == *frameLimit;
                    if (!_options.Screenshot.empty() && (last || !frameLimit)) {
                        const Platform::PixelSize size = _window->DrawableSize();
                        _lastFrame = Engine::Render::Renderer::ReadWindow(size.Width, size.Height);
                    }
                    PresentFrame();
                }
                ++frames;
            }
        } catch (const std::exception& error) {
            Fail("glacemut: " + std::string(error.what()));
            Shutdown();
            return c_exitFailure;
        }
        return WriteScreenshot();
    }

    int WriteScreenshot() {
        if (_options.Screenshot.empty()) {
            return c_exitOk;
        }
        if (_lastFrame.Empty()) {
            return Fail("glacemut: no frame was drawn, so no screenshot was written");
        }
        try {
            _lastFrame.SavePng(_options.Screenshot);
        } catch (const std::exception& error) {
            return Fail("glacemut: " + std::string(error.what()));
        }
        Log::Info("(glacemut) screenshot " + _options.Screenshot);
        return c_exitOk;
    }

    // Fixed 1/60 s steps, so every run draws the same frames; a short warm-up
    // first lets shaders compile and the static geometry be merged.
    int Bench(std::int64_t count) {
        constexpr int c_warmUp = 30;
        using Clock = std::chrono::steady_clock;
        std::vector<FrameSample> samples;
        samples.reserve(static_cast<std::size_t>(count));
        const Platform::PixelSize size = _window->DrawableSize();
        _render->SetWindowSize(size.Width, size.Height);
        TellInputTheScreen(size);
        try {
            for (std::int64_t i = 0; i < count + c_warmUp && !_appEvents.QuitRequested(); ++i) {
                _pump.Pump();
                const Clock::time_point start = Clock::now();
                _world->Frame(1.0 / 60.0);
                const Clock::time_point submitted = Clock::now();
                if (!_options.Screenshot.empty() && i + 1 == count + c_warmUp) {
                    _lastFrame = Engine::Render::Renderer::ReadWindow(size.Width, size.Height);
                }
                _window->SwapBuffers();
                glFinish();
                const Clock::time_point done = Clock::now();
                if (i >= c_warmUp) {
                    const Engine::Render::FrameStats stats = _render->LastFrame();
                    samples.push_back({std::chrono::duration<double, std::milli>(done - start).count(),
                                       std::chrono::duration<double, std::milli>(submitted - start).count(),
                                       stats.DrawCalls, stats.Triangles, stats.SceneMeshes,
                                       stats.SceneTriangles});
                }
            }
        } catch (const std::exception& error) {
            Fail("glacemut: " + std::string(error.what()));
            Shutdown();
            return c_exitFailure;
        }
        _benchReport = FrameBenchReport(samples, size.Width, size.Height);
        // Timing a frame that draws nothing measures nothing: say so rather than report success.
        if (samples.empty() || samples.back().DrawCalls == 0) {
            return Fail("glacemut: the scene drew nothing (is there an enabled camera?), so the timings mean nothing");
        }
        return WriteScreenshot();
    }

    // The render system has drawn the frame inside World::Frame.
    void PresentFrame() {
        _window->SwapBuffers();
        PaceFrame();
    }

    // Holds the loop to the clock's target frame rate (the game sets it from
    // its constants). Vsync alone is not enough: offscreen and some drivers
    // accept a swap interval and then do not wait. A loop that fell behind
    // starts counting afresh instead of racing to catch up.
    void PaceFrame() {
        const int target = _world->GetClock().TargetFrameRate();
        if (target < 1) {
            return;
        }
        const Uint64 frequency = SDL_GetPerformanceFrequency();
        const Uint64 period = frequency / static_cast<Uint64>(target);
        const Uint64 now = SDL_GetPerformanceCounter();
        if (_nextFrameAt == 0 || now > _nextFrameAt + period) {
            _nextFrameAt = now;
        }
        _nextFrameAt += period;
        if (now < _nextFrameAt) {
            SDL_Delay(static_cast<Uint32>((_nextFrameAt - now) * 1000 / frequency));
        }
    }

    void Shutdown() {
        if (_shutDown) {
            return;
        }
        _shutDown = true;
        _world->SendApplicationQuit();
        SaveRecording();
        Platform::Input::Main().StopGamepads();
        std::string error;
        if (!Engine::Core::StoredSettings::Main().Save(&error)) {
            Log::Error("(glacemut) stored settings not saved: " + error);
        }
        Log::Info("(glacemut) quit");
        Engine::Core::Resources::UnloadAll();
        // The renderer frees GL objects: before the world it watches and the window's context.
        _debugView.reset();
        _render.reset();
        _physics.reset();
        _world.reset();
        _window.reset();
        Log::CloseFile();
    }

    const GameOptions& _options;
    std::unique_ptr<Platform::Platform> _platform;
    Platform::InputSystem _inputSystem; ///< before the world: a system outlives its world
    std::unique_ptr<Engine::Core::World> _world;
    std::unique_ptr<Engine::Physics::PhysicsSystem> _physics; ///< after the world: leaves it before it dies
    std::unique_ptr<Platform::Window> _window;
    std::unique_ptr<Engine::Render::RenderSystem> _render;
    std::unique_ptr<PhysicsDebugView> _debugView;
    Engine::Render::Image _lastFrame;
    Platform::EventPump _pump;
    Platform::AppEvents _appEvents;
    bool _shutDown = false;
    bool _recordFailed = false;
    std::string _benchReport;
    Uint64 _nextFrameAt = 0;
};

} // namespace

int RunGame(const GameOptions& options) {
    GameRunner game(options);
    return game.Run();
}

} // namespace Game::App
