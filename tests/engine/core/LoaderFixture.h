#pragma once
// Shared set-up of the data-loader tests: a scratch assets folder, a World,
// and small component, asset and record types registered with every kind of
// property the loaders read.
#include "engine/core/Asset.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Resources.h"
#include "engine/core/World.h"
#include "engine/math/Types.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

namespace LoaderTest {

enum class Kind { Small = 1, Large = 7 };

struct Weights {
    float Weight = 0;
    std::vector<int> Steps;
};

class Settings : public Engine::Core::Asset {
public:
    void Awake() override;
    void OnEnable() override { Events.push_back("OnEnable " + Name()); }
    void OnDisable() override { Events.push_back("OnDisable " + Name()); }
    void OnDestroy() override { Events.push_back("OnDestroy " + Name()); }

    /// Hook calls of every Settings instance, in order.
    static inline std::vector<std::string> Events;

    int Score = 0;
    bool Singleton = false;
    Engine::Core::Handle<Engine::Core::GameObject> Prefab;
    Engine::Core::Handle<Settings> Other;
};

class Mover : public Engine::Core::Component {
public:
    void Awake() override { SpeedAtAwake = Speed; }

    float Speed = 0;
    float SpeedAtAwake = -1;
    int Count = 0;
    bool Flag = false;
    std::string Label;
    Engine::Math::Vec3 Offset{0};
    Engine::Math::Quat Turn{1, 0, 0, 0};
    Engine::Math::Vec4 Tint{0};
    Kind Size = Kind::Small;
    std::vector<int> List;
    Weights Nested;
    Engine::Core::Handle<Engine::Core::GameObject> Target;
    Engine::Core::Handle<Mover> Peer;
    Engine::Core::Handle<Settings> Config;
};

class Plain : public Engine::Core::Component {};

/// Registers Mover, Plain, Settings, Weights and Kind.
void RegisterTypes();

class LoaderFixture : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    /// Writes a file below the scratch assets folder.
    void Write(const std::string& relativePath, const std::string& text) const;
    /// Loads scene assets/scenes/<name>.json into the world.
    void LoadScene(const std::string& name);
    /// The message of the error that loading the scene throws ("" when it loads).
    std::string SceneError(const std::string& document);
    /// The first object of the active scene with this name, or nullptr.
    Engine::Core::GameObject* Find(const std::string& name) const;

    std::filesystem::path _assets;
    Engine::Core::World _world;
};

} // namespace LoaderTest
