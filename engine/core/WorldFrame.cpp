// The frame loop; FrameOrder.h documents the order.
#include "engine/core/World.h"

#include "engine/core/CallGuard.h"

#include <stdexcept>

namespace Engine::Core {

namespace {

// The hot loop: a contiguous array of pointers and one virtual call each.
// Only members present when the pass began are visited; holes are skipped.
template <class Call>
void RunHotPass(HotList& list, const char* hookName, Call call)
{
    const auto& items = list.Items();
    const std::size_t count = items.size();
    for (std::size_t i = 0; i < count; ++i) {
        if (Component* c = items[i]) {
            try {
                call(*c);
            } catch (...) {
                Detail::LogHookException(*c, hookName, std::current_exception());
            }
        }
    }
    list.Compact();
}

// Leaves the frame in a sane state if a system hook throws.
class PhaseGuard {
public:
    PhaseGuard(FramePhase& phase, Clock& clock) : _phase(phase), _clock(clock) {}
    ~PhaseGuard()
    {
        _phase = FramePhase::Idle;
        _clock.EndStep();
    }
    PhaseGuard(const PhaseGuard&) = delete;
    PhaseGuard& operator=(const PhaseGuard&) = delete;

private:
    FramePhase& _phase;
    Clock& _clock;
};

} // namespace

void World::RunPhysicsPhase()
{
    int steps = 0;
    while (_clock.StepDue(steps)) {
        ++steps;
        _clock.BeginStep();
        FlushStarts();
        RunHotPass(_fixedUpdateList, "FixedUpdate", [](Component& c) { c.FixedUpdate(); });
        const float step = _clock.FixedDelta();
        ForEachSystem([step](ISystem& s) { s.OnPhysicsSimulate(step); });
        ForEachSystem([](ISystem& s) { s.OnPhysicsContacts(); });
        _routines.ResumePhysicsStep();
        _clock.EndStep();
    }
    _clock.DropPhysicsLag();
}

void World::Frame(double deltaSeconds)
{
    if (InFrame()) {
        throw std::logic_error("World::Frame called from inside a frame");
    }
    PhaseGuard guard(_phase, _clock);
    _clock.BeginFrame(deltaSeconds);

    _phase = FramePhase::Physics;
    RunPhysicsPhase();

    _phase = FramePhase::Input;
    ForEachSystem([](ISystem& s) { s.OnInput(); });
    try {
        _mainThread.Drain();
    } catch (...) {
        Log::Error("(core) main-thread action threw: " + Detail::DescribeException(std::current_exception()));
    }

    _phase = FramePhase::Update;
    FlushStarts();
    RunHotPass(_updateList, "Update", [](Component& c) { c.Update(); });

    _phase = FramePhase::Routines;
    _routines.ResumeFrame();

    _phase = FramePhase::Animation;
    const float delta = _clock.FrameDelta();
    ForEachSystem([delta](ISystem& s) { s.OnAnimate(delta); });

    _phase = FramePhase::LateUpdate;
    FlushStarts();
    RunHotPass(_lateUpdateList, "LateUpdate", [](Component& c) { c.LateUpdate(); });

    _phase = FramePhase::Render;
    ForEachSystem([](ISystem& s) { s.OnAfterUpdates(); });
    ForEachSystem([](ISystem& s) { s.OnRender(); });

    _phase = FramePhase::EndOfFrame;
    _routines.ResumeEndOfFrame();

    _phase = FramePhase::Destroy;
    RunDeferredDestroys();

    _phase = FramePhase::SceneChange;
    _sceneManager.RunPendingLoads();
    // The old scene's teardown may Destroy() survivors (its UI closing a
    // screen that lives under the persistent container): they go in this
    // frame too, rather than get one more frame beside the new scene.
    if (!_destroyQueue.empty()) {
        _phase = FramePhase::Destroy;
        RunDeferredDestroys();
    }

    ForEachSystem([](ISystem& s) { s.OnFrameEnd(); });
    // No hook loop runs now: systems added during the frame take their rank.
    SortSystems();
}

} // namespace Engine::Core
