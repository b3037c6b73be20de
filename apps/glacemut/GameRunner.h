#pragma once
// GameRunner — the state of one run of the game executable, shared by the
// pieces of the shell, each in a file named after its job:
//   Boot.cpp          platform, storage folder and log files, assets, systems,
//                     the game layer, the first scene (and Run, which strings
//                     it all together)
//   InputSetup.cpp    bindings, the input script, recording this run's input
//   RenderSetup.cpp   the render quality, render scale and passes of this run
//   FrameLoop.cpp     the one frame loop, for play and for the benchmark
//   FramePacer.h      holding a windowed loop to the target frame rate
//   FrameBench.h      the benchmark's samples and report
//   Shutdown.cpp      screenshot, recording and stored settings written, teardown
//
// Failures that stop the game are reported as one line on stderr, starting
// with "glacemut: ", and give a non-zero exit code. Main thread only.
#include "apps/glacemut/FrameBench.h"
#include "apps/glacemut/FramePacer.h"
#include "apps/glacemut/Options.h"
#include "apps/glacemut/TraceFile.h"
#include "apps/glacemut/PhysicsDebugView.h"
#include "engine/anim/AnimationSystem.h"
#include "engine/core/World.h"
#include "engine/physics/PhysicsSystem.h"
#include "engine/platform/AppEvents.h"
#include "engine/platform/EventPump.h"
#include "engine/platform/InputSystem.h"
#include "engine/platform/Platform.h"
#include "engine/platform/Window.h"
#include "engine/render/RenderSystem.h"
#include "engine/ui/UISystem.h"
#include "game/boot/GameStart.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

namespace Game::App {

/// Writes the line to stderr (and to the log file when open); returns c_exitFailure.
int Fail(const std::string& line);

/// What one run of the frame loop does: play until a stop condition, or time a benchmark.
struct LoopPlan {
    std::optional<std::int64_t> FrameLimit;      ///< frames to run; none = until quit
    std::optional<double> FixedDelta;            ///< the frame delta; none = measured wall time
    std::optional<double> WallSeconds;           ///< stop after this much wall time (windowed --seconds)
    bool Pace = false;                           ///< hold the loop to the target frame rate
    bool WaitForGpu = false;                     ///< glFinish after the swap, so the frame's time is all in it
    std::int64_t WarmUpFrames = 0;               ///< frames run before samples are taken
    std::vector<FrameSample>* Samples = nullptr; ///< benchmark samples, or none
};

class GameRunner {
public:
    explicit GameRunner(const GameOptions& options) : _options(options) {}

    /// The whole run; returns the process exit code.
    int Run();

private:
    // Boot.cpp
    int StartPlatform();
    void StartAudio();
    int OpenStorage();
    int StartWorld(const std::string& assets);
    int StartWindowAndRenderer();
    int StartGame();
    void AttachEvents();
    int LoadFirstScene();
    // InputSetup.cpp
    int StartInput(const std::string& assets);
    void TellInputTheScreen(const Engine::Platform::PixelSize& drawable);
    void SaveRecording();
    /// In the game: starts the recording once the first scene is active (its first frame is the next).
    void StartRecordingAtFirstScene();
    // RenderSetup.cpp
    void StartRenderQuality();
    int StartTrace();
    void StopTrace();
    // FrameLoop.cpp
    LoopPlan PlayPlan() const;
    LoopPlan BenchPlan(std::int64_t frames, std::vector<FrameSample>& samples) const;
    int RunLoop(const LoopPlan& plan);
    /// Logs the first frame in which the career screen takes input (start-up time).
    void NoteCareerReady();
    int Play();
    int Bench(std::int64_t frames);
    // Shutdown.cpp
    int WriteScreenshot();
    void Shutdown();

    const GameOptions& _options;
    std::unique_ptr<Engine::Platform::Platform> _platform;
    Engine::Platform::InputSystem _inputSystem; ///< before the world: a system outlives its world
    Engine::Anim::AnimationSystem _animation;   ///< likewise
    std::unique_ptr<Engine::Core::World> _world;
    std::unique_ptr<Engine::Physics::PhysicsSystem> _physics; ///< after the world: leaves it before it dies
    std::unique_ptr<Engine::UI::UISystem> _ui;                ///< after the world: leaves it before it dies
    std::unique_ptr<Engine::Platform::Window> _window;
    std::unique_ptr<Engine::Render::RenderSystem> _render;
    std::unique_ptr<PhysicsDebugView> _debugView;
    std::unique_ptr<Game::Boot::GameStart> _game; ///< the game layer, started before the first scene
    Engine::Render::Image _lastFrame;
    Engine::Platform::EventPump _pump;
    Engine::Platform::AppEvents _appEvents;
    FramePacer _pacer;
    bool _shutDown = false;
    bool _recordFailed = false;
    std::unique_ptr<TraceFile> _trace;
    std::string _benchReport;
    std::string _loadFailure; ///< a game state's scene failed to load: the run ends with this line
    bool _careerReadyLogged = false;
    bool _recordAtFirstScene = false;
};

} // namespace Game::App
