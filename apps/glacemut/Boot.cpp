// Start-up of the game executable: platform, storage and log files, assets,
// the world and its systems, the window and renderer, the first scene.
#include "apps/glacemut/GameApp.h"
#include "apps/glacemut/GameRunner.h"
#include "apps/glacemut/TypeRegistration.h"
#include "game/boot/GameTypes.h"
#include "game/boot/LanguageChoice.h"
#include "game/boot/LevelNames.h"
#include "game/core/states/SceneLoading.h"
#include "engine/audio/AudioDevice.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/core/SceneFileSource.h"
#include "engine/core/StoredSettings.h"
#include "engine/core/TypeRegistry.h"
#include "engine/core/data/FileSystem.h"
#include "engine/physics/LayerMatrix.h"
#include "engine/platform/AssetFiles.h"
#include "engine/platform/BackKey.h"
#include "engine/platform/Input.h"
#include "engine/platform/StackTrace.h"
#include "engine/platform/StorageFolder.h"
#include "engine/ui/UISystem.h"
#include "engine/ui/UiFont.h"

#include <SDL.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>

namespace Game::App {
namespace {

using Engine::Core::Log;
namespace Platform = Engine::Platform;

constexpr const char* c_logFileName = "glacemut.log";
// The run before's log is kept once: after a crash the next start must not wipe the evidence.
constexpr const char* c_previousLogFileName = "glacemut.previous.log";
constexpr const char* c_storedSettingsFileName = "stored_settings.json";

// --assets-dir wins; then an assets folder beside the executable (how the game
// is installed and packaged); then the source tree the build came from.
std::optional<std::string> FindAssetsDir(const GameOptions& options)
{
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

} // namespace

int Fail(const std::string& line)
{
    std::fprintf(stderr, "%s\n", line.c_str());
    // Also in the log file, when it is open, for whoever reads that later.
    if (!Log::FilePath().empty()) {
        Log::SetStderrEnabled(false);
        Log::Error(line);
        Log::SetStderrEnabled(true);
    }
    return c_exitFailure;
}

int GameRunner::Run()
{
    Log::SetLevel(Log::ParseLevel(_options.LogLevel).value_or(Engine::Core::LogLevel::Info));
    Platform::StackTrace::InstallIntoLog();

    if (const int failed = StartPlatform(); failed != c_exitOk) {
        return failed;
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
    if (!_options.Level.empty()) {
        const std::vector<std::string> levels = Game::Boot::LevelNames(*assets);
        if (std::find(levels.begin(), levels.end(), _options.Level) == levels.end()) {
            std::fprintf(stderr, "glacemut: --level expects one of the levels %s, got \"%s\"\n",
                         Game::Boot::JoinNames(levels).c_str(), _options.Level.c_str());
            return c_exitBadOptions;
        }
    }

    if (const int failed = StartWorld(*assets); failed != c_exitOk) {
        return failed;
    }
    // Opening the sound device can take a tenth of a second (finding and
    // starting the sound server): it runs on a worker thread while the window
    // and the renderer start, and is waited for before the game, whose sound
    // manager plays on it. After the world: input has started its SDL
    // subsystem, so no other subsystem starts while audio does.
    StartAudio();
    if (const int failed = StartWindowAndRenderer(); failed != c_exitOk) {
        Engine::Audio::AudioDevice::Close();
        return failed;
    }
    Engine::Audio::AudioDevice::WaitForOpen();
    if (const int failed = StartGame(); failed != c_exitOk) {
        Engine::Core::Resources::UnloadAll(); // data assets hold handles into the world: freed while it lives
        return failed;
    }
    if (const int failed = LoadFirstScene(); failed != c_exitOk) {
        Engine::Core::Resources::UnloadAll();
        return failed;
    }
    const int result = _options.BenchFrames ? Bench(*_options.BenchFrames) : Play();
    Shutdown();
    // After shutdown's log lines, so the report's last line is the last
    // line of the run on stdout and stderr alike.
    if (!_benchReport.empty()) {
        std::fputs(_benchReport.c_str(), stdout);
        std::fflush(stdout);
    }
    return _recordFailed ? c_exitFailure : result;
}

int GameRunner::StartPlatform()
{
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
    return c_exitOk;
}

void GameRunner::StartAudio()
{
    // No sound device is no error: the game runs silent after one log line.
    // Headless runs stay quiet unless SDL_AUDIODRIVER asks ("disk" records a ride).
    if (!_options.Headless || SDL_getenv("SDL_AUDIODRIVER") != nullptr) {
        Engine::Audio::AudioDevice::OpenInBackground();
    }
}

int GameRunner::OpenStorage()
{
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

// The world and the systems that need no window: animation, input, then physics. The
// order systems are added is the order their hooks run (FrameOrder.h).
int GameRunner::StartWorld(const std::string& assets)
{
    RegisterAllTypes(Engine::Core::TypeRegistry::Main());
    _world = std::make_unique<Engine::Core::World>();
    _world->MakeCurrent();
    _world->Scenes().AddSource(std::make_shared<Engine::Core::SceneFileSource>());
    Game::Boot::AddGameSceneSources(_world->Scenes());
    _world->AddSystem(_animation);
    AttachEvents();
    if (const int failed = StartInput(assets); failed != c_exitOk) {
        return failed;
    }
    if (const int failed = StartTrace(); failed != c_exitOk) {
        return failed;
    }
    try {
        _physics = std::make_unique<Engine::Physics::PhysicsSystem>(
            *_world, Engine::Physics::LayerMatrix::Load(assets + "/settings/PhysicsLayers.json"));
    } catch (const std::exception& error) {
        return Fail("glacemut: " + std::string(error.what()));
    }
    // The UI routes the pointer events the input system has just applied; labels lay out in the UI face.
    Engine::UI::UseUiFont();
    _ui = std::make_unique<Engine::UI::UISystem>(*_world, Platform::Input::Main());
    return c_exitOk;
}

int GameRunner::StartWindowAndRenderer()
{
    if (!_options.Headless) {
        try {
            Platform::WindowSettings settings;
            settings.Width = _options.Width;
            settings.Height = _options.Height;
            // A benchmark measures the frame, not the display's refresh.
            settings.VSync = !_options.BenchFrames;
            _window = std::make_unique<Platform::Window>(settings);
            Log::Info("(glacemut) first window " + std::to_string(MillisecondsSinceStart()) + " ms after start");
        } catch (const std::exception& error) {
            return Fail("glacemut: " + std::string(error.what()));
        }
    }
    try {
        _render = std::make_unique<Engine::Render::RenderSystem>(*_world, _window != nullptr);
    } catch (const std::exception& error) {
        return Fail("glacemut: cannot start the renderer: " + std::string(error.what()));
    }
    StartRenderQuality();
    _debugView = std::make_unique<PhysicsDebugView>(*_world, *_physics, *_render, Platform::Input::Main().Actions());
    return c_exitOk;
}

int GameRunner::StartGame()
{
    Game::Boot::GameStartOptions options;
    options.DataFolder = Platform::StorageFolder::Main().Root();
    Engine::Physics::PhysicsSystem* physics = _physics.get();
    options.SetGravity = [physics](const Engine::Math::Vec3& gravity) { physics->World().SetGravity(gravity); };
    // A scene from the command line runs by itself; otherwise the game's states choose the scenes.
    options.DirectScene = !_options.Scene.empty();
    options.FirstLevel = _options.Level;
    // A state's scene that cannot be loaded ends the run with its message (the frame loop reports it).
    Game::Core::States::SetOnLoadFailed([this](const std::string& scene, const std::string& error) {
        _loadFailure = "glacemut: cannot load scene \"" + scene + "\": " + error;
    });
    try {
        _game = std::make_unique<Game::Boot::GameStart>(options);
        // Before the first scene: its labels read the chosen language's table.
        if (!_options.Language.empty())
            Game::Boot::ChooseLanguage(_options.Language);
    } catch (const std::exception& error) {
        return Fail("glacemut: " + std::string(error.what()));
    }
    return c_exitOk;
}

void GameRunner::AttachEvents()
{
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

int GameRunner::LoadFirstScene()
{
    if (_options.Scene.empty()) {
        Log::Info(_options.Level.empty() ? std::string("(glacemut) starting the game")
                                         : "(glacemut) starting the game in " + _options.Level);
        return c_exitOk;
    }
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

} // namespace Game::App
