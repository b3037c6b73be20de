// The frame loop: one loop for playing and for the frame benchmark, which
// differ only in their LoopPlan (fixed or measured delta, pacing, waiting for
// the GPU, samples).
#include "apps/glacemut/GameApp.h"
#include "apps/glacemut/GameRunner.h"
#include "engine/core/Log.h"
#include "game/core/GameCore.h"
#include "game/core/states/CareerState.h"

#include <chrono>
#include <cmath>
#include <ctime>
#include <stdexcept>

namespace Game::App {
namespace {

// How many frames a headless run lasts; nullopt runs until a quit request.
std::optional<std::int64_t> HeadlessFrameLimit(const GameOptions& options)
{
    std::optional<std::int64_t> limit = options.Frames;
    if (options.Seconds) {
        // Counted in whole frames, so a run's length never depends on float sums.
        const auto frames = static_cast<std::int64_t>(std::ceil(*options.Seconds / options.FrameDelta - 1e-9));
        limit = limit ? std::min(*limit, frames) : frames;
    }
    return limit;
}

double Milliseconds(std::chrono::steady_clock::duration span)
{
    return std::chrono::duration<double, std::milli>(span).count();
}

// The CPU time this thread has used, milliseconds: its own work, not the
// time it spends waiting (for the GPU, which is a software rasteriser's
// threads here).
double ThreadCpuMilliseconds()
{
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) * 1000.0 + static_cast<double>(now.tv_nsec) / 1e6;
}

} // namespace

LoopPlan GameRunner::PlayPlan() const
{
    LoopPlan plan;
    if (_options.Headless) {
        plan.FrameLimit = HeadlessFrameLimit(_options);
        plan.FixedDelta = _options.FrameDelta;
    } else {
        plan.FrameLimit = _options.Frames;
        plan.WallSeconds = _options.Seconds;
        plan.Pace = true;
        // A script's events are numbered by frame, so it replays the same ride
        // only when every frame advances the game by the same time: with a
        // script the window shows the ride paced to real time but stepped by
        // the fixed delta (a slow machine plays it slower, never differently).
        if (!_options.InputScript.empty())
            plan.FixedDelta = _options.FrameDelta;
    }
    return plan;
}

// Fixed 1/60 s steps, so every run draws the same frames; a short warm-up
// first lets shaders compile and the static geometry be merged.
LoopPlan GameRunner::BenchPlan(std::int64_t frames, std::vector<FrameSample>& samples) const
{
    constexpr std::int64_t c_warmUp = 30;
    LoopPlan plan;
    plan.FrameLimit = frames + c_warmUp;
    plan.FixedDelta = 1.0 / 60.0;
    plan.WaitForGpu = true;
    plan.WarmUpFrames = c_warmUp;
    plan.Samples = &samples;
    samples.reserve(static_cast<std::size_t>(frames));
    return plan;
}

int GameRunner::RunLoop(const LoopPlan& plan)
{
    using Clock = std::chrono::steady_clock;
    const Clock::time_point started = Clock::now();
    Clock::time_point last = started;
    try {
        for (std::int64_t frame = 0; !_appEvents.QuitRequested() && (!plan.FrameLimit || frame < *plan.FrameLimit);
             ++frame) {
            _pump.Pump();
            if (_appEvents.QuitRequested()) {
                break;
            }
            const Clock::time_point begin = Clock::now();
            const double cpuBegin = plan.Samples ? ThreadCpuMilliseconds() : 0.0;
            double delta = 0.0;
            if (plan.FixedDelta) {
                delta = *plan.FixedDelta;
            } else {
                delta = std::chrono::duration<double>(begin - last).count();
                last = begin;
            }
            if (plan.WallSeconds && std::chrono::duration<double>(begin - started).count() >= *plan.WallSeconds) {
                break;
            }
            if (_window) {
                const Engine::Platform::PixelSize size = _window->DrawableSize();
                _render->SetWindowSize(size.Width, size.Height);
                TellInputTheScreen(size);
            }
            _world->Frame(delta);
            if (_game) {
                _game->Update();
            }
            NoteCareerReady();
            StartRecordingAtFirstScene();
            if (!_loadFailure.empty()) {
                throw std::runtime_error(_loadFailure.substr(std::string("glacemut: ").size()));
            }
            const Clock::time_point submitted = Clock::now();
            const double cpuSubmitted = plan.Samples ? ThreadCpuMilliseconds() : 0.0;
            if (_window) {
                // Without a frame limit any frame may be the last one.
                const bool lastFrame = plan.FrameLimit && frame + 1 == *plan.FrameLimit;
                if (!_options.Screenshot.empty() && (lastFrame || !plan.FrameLimit)) {
                    const Engine::Platform::PixelSize size = _window->DrawableSize();
                    _lastFrame = Engine::Render::Renderer::ReadWindow(size.Width, size.Height);
                }
                _window->SwapBuffers();
                if (plan.WaitForGpu) {
                    glFinish();
                }
                // The frame's work, before any wait for the next one is due.
                _render->FrameTimed(Milliseconds(Clock::now() - begin));
                if (plan.Pace) {
                    _pacer.Wait(_world->GetClock().TargetFrameRate());
                }
            }
            if (plan.Samples && frame >= plan.WarmUpFrames) {
                const Engine::Render::FrameStats stats = _render->LastFrame();
                plan.Samples->push_back({Milliseconds(Clock::now() - begin), Milliseconds(submitted - begin),
                                         cpuSubmitted - cpuBegin, stats.DrawCalls, stats.Triangles, stats.SceneMeshes,
                                         stats.SceneTriangles});
            }
        }
    } catch (const std::exception& error) {
        Fail("glacemut: " + std::string(error.what()));
        Shutdown();
        return c_exitFailure;
    }
    return c_exitOk;
}

double MillisecondsSinceStart()
{
    static const std::chrono::steady_clock::time_point started = std::chrono::steady_clock::now();
    return Milliseconds(std::chrono::steady_clock::now() - started);
}

void GameRunner::NoteCareerReady()
{
    if (_careerReadyLogged || !_game) {
        return;
    }
    Game::Core::GameCore* core = Game::Core::GameCore::Instance();
    if (core == nullptr || !core->FSM().State()) {
        return;
    }
    const auto* career = dynamic_cast<const Game::Core::States::CareerState*>(core->FSM().State().get());
    if (career != nullptr && career->CareerScreen() != nullptr) {
        _careerReadyLogged = true;
        Engine::Core::Log::Info("(glacemut) career takes input " + std::to_string(MillisecondsSinceStart()) +
                                " ms after start");
    }
}

int GameRunner::Play()
{
    if (const int failed = RunLoop(PlayPlan()); failed != c_exitOk) {
        return failed;
    }
    return WriteScreenshot();
}

int GameRunner::Bench(std::int64_t frames)
{
    std::vector<FrameSample> samples;
    if (const int failed = RunLoop(BenchPlan(frames, samples)); failed != c_exitOk) {
        return failed;
    }
    const Engine::Platform::PixelSize size = _window->DrawableSize();
    _benchReport = FrameBenchReport(samples, size.Width, size.Height);
    // Timing a frame that draws nothing measures nothing: say so rather than report success.
    if (samples.empty() || samples.back().DrawCalls == 0) {
        return Fail("glacemut: the scene drew nothing (is there an enabled camera?), so the timings mean nothing");
    }
    return WriteScreenshot();
}

} // namespace Game::App
