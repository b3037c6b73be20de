/*
 * Prepares a course scene in two stages. Awake resolves the camera rig and the location and
 * applies the letters; Start then runs a coroutine that aims the camera at the starting spawner,
 * waits for the game core if it must, and spawns the rider. The parts are held as handles, so the
 * getters may return null.
 */
#include "game/level/Level.h"

#include "engine/core/Log.h"
#include "engine/core/TypeRegistry.h"
#include "engine/core/World.h"
#include "engine/render/CameraRig.h"
#include "game/core/GameCore.h"
#include "game/level/LetterObject.h"
#include "game/level/LevelLetters.h"
#include "game/level/LocationController.h"
#include "game/player/PlayerController.h"
#include "game/player/PlayerSpawner.h"

namespace Game::Level {

void Level::Register(Engine::Core::TypeRegistry& types)
{
    types.Component<Level>("Level")
        .Field("playerPrefab", &Level::_playerPrefab)
        .Field("cameraRig", &Level::_cameraRig)
        .Field("location", &Level::_location);
}

void Level::Awake()
{
    // A rig set in the scene file wins; the search only fills an empty handle, which stays empty
    // when the world has none.
    if (!_cameraRig) {
        if (auto* rig = GetWorld().FindObjectOfType<Engine::Render::CameraRig>()) {
            _cameraRig = Engine::Core::Handle<Engine::Render::CameraRig>(*rig);
        }
    }
    if (!_location) {
        if (auto* location = GetWorld().FindObjectOfType<LocationController>()) {
            _location = Engine::Core::Handle<LocationController>(*location);
        }
    }
    InitLetters(GetWorld(), GetWorld().Scenes().ActiveSceneName());
}

// SpawnRoutine reads the spawner list that LocationController::Awake fills, so that Awake must
// have run first.
void Level::Start() { StartRoutine(SpawnRoutine()); }

Engine::Core::Routine Level::SpawnRoutine()
{
    LocationController* location = _location.Get();
    Player::PlayerSpawner* spawner = location != nullptr ? location->GetStartingSpawner() : nullptr;
    if (spawner == nullptr) {
        Engine::Core::Log::Error("(level) Starting Spawner point not setted");
        co_return;
    }
    // Done before the wait below, so the rig is already aimed at the start while the core
    // initializes.
    if (Engine::Render::CameraRig* rig = _cameraRig.Get()) {
        rig->SetFollowPoint(spawner->GetTransform().Position());
        rig->SetLookPoint(spawner->GetTransform().Position());
    }
    // A scene run without the game core (tests, benchmarks) spawns at once.
    if (Core::GameCore* core = Core::GameCore::Instance(); core != nullptr && !core->IsInitialized()) {
        co_yield Core::GameCore::WaitForInitialize();
    }
    if (!_playerPrefab) {
        Engine::Core::Log::Error("(level) no rider template");
        co_return;
    }
    Player::PlayerController& player = spawner->SpawnPlayer(*_playerPrefab, location, _cameraRig.Get());
    // Set only here, so GetPlayer returns null during the wait and after either early exit.
    _player = Engine::Core::Handle<Player::PlayerController>(player);
}

} // namespace Game::Level

namespace Game::Level {

Player::PlayerController* Level::GetPlayer() const { return _player.Get(); }

LocationController* Level::Location() const { return _location.Get(); }

} // namespace Game::Level
