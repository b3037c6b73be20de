#pragma once
// Shared fixture of the engine core tests: a fresh current World and a
// journal that test components write their calls into, so a test can compare
// the exact order of lifecycle calls with a table.
#include "engine/core/World.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

namespace CoreTest {

using Engine::Core::Component;
using Engine::Core::GameObject;
using Engine::Core::World;

/// The calls recorded by Recorder components, as "name.Hook" strings.
inline std::vector<std::string>& Journal()
{
    static std::vector<std::string> journal;
    return journal;
}

/// Records the hooks that do not run every frame, as "<object name>.<hook>".
class LifeRecorder : public Component {
public:
    void Awake() override { Note("Awake"); }
    void OnEnable() override { Note("OnEnable"); }
    void Start() override { Note("Start"); }
    void OnDisable() override { Note("OnDisable"); }
    void OnDestroy() override { Note("OnDestroy"); }

    void Note(const std::string& what) { Journal().push_back(GetGameObject().Name() + "." + what); }
};

/// Records every lifecycle hook, the per-frame ones too.
class Recorder : public LifeRecorder {
public:
    void Update() override { Note("Update"); }
    void FixedUpdate() override { Note("FixedUpdate"); }
    void LateUpdate() override { Note("LateUpdate"); }
};

class CoreFixture : public ::testing::Test {
protected:
    CoreFixture()
    {
        Journal().clear();
        world.MakeCurrent();
    }
    ~CoreFixture() override { Journal().clear(); }

    /// Runs frames of 1/50 s: exactly one physics step each.
    void Frames(int count, double dt = 0.02)
    {
        for (int i = 0; i < count; ++i) {
            world.Frame(dt);
        }
    }
    /// The journal so far, then cleared.
    std::vector<std::string> Take()
    {
        std::vector<std::string> taken = std::move(Journal());
        Journal().clear();
        return taken;
    }

    World world;
};

using Calls = std::vector<std::string>;

} // namespace CoreTest
