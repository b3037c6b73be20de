/*
 * Runs a scene of the game without drawing it, stepped by code instead of a display loop. The
 * constructor registers the types, builds a World with physics, input, animation and UI, and loads
 * the scene; Play then queues input, and Frames or Seconds advance the World by a fixed step.
 * Input, type registry, resources and trace writer are process-wide, so construction and
 * destruction both reset parts of that shared state.
 */
#include "game/boot/RideSimulation.h"

#include "engine/anim/AnimationSystem.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/core/SceneFileSource.h"
#include "engine/core/TypeRegistry.h"
#include "engine/core/World.h"
#include "engine/physics/LayerMatrix.h"
#include "engine/physics/PhysicsSystem.h"
#include "engine/platform/Input.h"
#include "engine/platform/InputSystem.h"
#include "engine/render/RenderTypes.h"
#include "engine/ui/UISystem.h"
#include "engine/ui/UiTypes.h"
#include "game/boot/GameTypes.h"
#include "game/boot/MeshColliderType.h"
#include "game/core/MonoHelper.h"
#include "game/level/Level.h"
#include "game/player/PlayerController.h"
#include "game/player/PlayerSpawner.h"
#include "game/player/RideSettings.h"
#include "game/player/RideTrace.h"

#include <cmath>
#include <stdexcept>

namespace Game::Boot {

// Bound to Input::Main(), the same object that Play hands its script to.
class RideInputSystem final : public Engine::Platform::InputSystem {
public:
    RideInputSystem() : Engine::Platform::InputSystem(Engine::Platform::Input::Main()) {}
};

RideSimulation::RideSimulation(RideSimulationOptions options) : _options(std::move(options))
{
    // Comes first because the layer matrix and the input bindings below are loaded from this
    // folder; an empty option falls back to the built-in path.
    Engine::Core::Resources::SetAssetsDir(_options.AssetsDir.empty() ? std::string(GLACEMUT_ASSETS_DIR)
                                                                     : _options.AssetsDir);
    Engine::Core::TypeRegistry& types = Engine::Core::TypeRegistry::Main();
    Engine::Render::RegisterRenderTypes(types);
    Engine::Physics::RegisterPhysicsTypes(types);
    // After the render types, whose MeshDesc record the collider's "mesh" reads.
    RegisterMeshColliderType(types);
    Engine::Anim::RegisterAnimTypes(types);
    Engine::UI::RegisterUiTypes(types);
    RegisterGameTypes(types);

    // The scheduling host lives in a World: a fresh World needs a fresh host.
    Core::MonoHelper::Reset();
    _world = std::make_unique<Engine::Core::World>();
    _world->MakeCurrent();
    _world->Scenes().AddSource(std::make_shared<Engine::Core::SceneFileSource>());
    AddGameSceneSources(_world->Scenes());
    _physics = std::make_unique<Engine::Physics::PhysicsSystem>(
        *_world,
        Engine::Physics::LayerMatrix::Load(Engine::Core::Resources::AssetsDir() + "/settings/PhysicsLayers.json"));

    Engine::Platform::Input& input = Engine::Platform::Input::Main();
    // Input::Main() outlives a simulation, so keys or fingers still held from an earlier run would
    // otherwise act in this one.
    input.Actions().ReleaseAll();
    input.Pointers().CancelAll();
    input.Actions().SetBindings(
        Engine::Platform::InputBindings::Load(Engine::Core::Resources::AssetsDir() + "/settings/InputBindings.json"));
    input.SetScreenSize({1280.0f, 720.0f}, {1280.0f, 720.0f});
    _input = std::make_unique<RideInputSystem>();
    _world->AddSystem(*_input);
    // The bird animates and the HUD routes fingers as in the game; only drawing is left out.
    _world->AddSystem(_animation);
    _ui = std::make_unique<Engine::UI::UISystem>(*_world, input);

    // Set before LoadScene, so lines written while the scene loads are kept too.
    if (_options.Trace) {
        Player::RideTrace::SetWriter([this](std::string_view line) { _trace.emplace_back(line); });
    }
    _world->Scenes().LoadScene(_options.Scene);
    if (!_options.StartSpawner.empty()) {
        bool found = false;
        // Each spawner is set, not just the named one, so a starting point marked in the scene
        // itself is switched off.
        for (Player::PlayerSpawner* spawner : _world->FindObjectsOfType<Player::PlayerSpawner>(true)) {
            const bool start = spawner->GetGameObject().Name() == _options.StartSpawner;
            spawner->SetStartingPoint(start);
            found = found || start;
        }
        if (!found) {
            throw std::runtime_error("(RideSimulation) no spawner named \"" + _options.StartSpawner + "\" in " +
                                     _options.Scene);
        }
    }
}

RideSimulation::~RideSimulation()
{
    // The writer captures this and must not outlive it.
    Player::RideTrace::SetWriter({});
    // The UI and physics systems were built on the World and go before it; _input is not reset
    // here, so it is still alive while the World is torn down.
    _ui.reset();
    _physics.reset();
    _world.reset();
    Core::MonoHelper::Reset();
    Player::RideSettings::UnloadAll();
    Engine::Core::Resources::UnloadAll();
    Engine::Platform::Input& input = Engine::Platform::Input::Main();
    input.Actions().ReleaseAll();
    input.Pointers().CancelAll();
}

void RideSimulation::Play(Engine::Platform::InputScript script)
{
    Engine::Platform::Input::Main().Play(std::move(script));
}

void RideSimulation::Frames(int count)
{
    for (int i = 0; i < count; ++i) {
        _world->Frame(_options.FrameDelta);
    }
}

void RideSimulation::Seconds(double seconds)
{
    // Rounds up to whole frames. The small subtraction absorbs division error: a quotient of
    // 7.000000000000001 gives 7 frames, not 8, while 7.2 still gives 8.
    Frames(static_cast<int>(std::ceil(seconds / _options.FrameDelta - 1e-9)));
}

Player::PlayerController* RideSimulation::Player() const
{
    // A scene without a Level component has no player to offer, so callers must expect null.
    if (auto* level = _world->FindObjectOfType<Level::Level>()) {
        return level->GetPlayer();
    }
    return nullptr;
}

std::string RideSimulation::TraceText() const
{
    std::string text;
    // The last line also ends in a newline; without tracing the text is empty.
    for (const std::string& line : _trace) {
        text += line;
        text += '\n';
    }
    return text;
}

} // namespace Game::Boot
