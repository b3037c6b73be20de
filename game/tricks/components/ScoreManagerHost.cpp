/*
 * Finds or makes the score manager of a ride. Awake makes one when the locator has none, on the
 * profile that Profile picks, and registers it if a game core runs; OnDestroy withdraws it and
 * saves that profile. Find asks the locator first and then a host in the world, so callers need
 * not know who made the manager.
 */
#include "game/tricks/components/ScoreManagerHost.h"

#include "engine/core/Log.h"
#include "engine/core/TypeRegistry.h"
#include "engine/core/World.h"
#include "game/core/GameCore.h"
#include "game/model/ProfileDefaults.h"
#include "game/tricks/scoring/ScoreManager.h"

namespace Game::Tricks::Components {

using Engine::Core::Log;
using Scoring::ScoreManager;

namespace {

/// The manager registered in the game core's locator, or null.
std::shared_ptr<ScoreManager> Registered()
{
    Core::GameCore* core = Core::GameCore::Instance();
    if (core == nullptr) {
        return nullptr;
    }
    // Get reports a missing manager by throwing, which is an ordinary case here and becomes null.
    try {
        return core->Get<ScoreManager>();
    } catch (const Core::ManagerNotRegisteredError&) {
        return nullptr;
    }
}

} // namespace

ScoreManagerHost::ScoreManagerHost() : _ownProfile(Model::NewProfile()) {}
ScoreManagerHost::ScoreManagerHost(const ScoreManagerHost& other)
    : Engine::Core::Component(other), _ownProfile(Model::NewProfile())
{
}
ScoreManagerHost::~ScoreManagerHost() = default;

void ScoreManagerHost::Register(Engine::Core::TypeRegistry& types)
{
    types.Component<ScoreManagerHost>("ScoreManagerHost");
}

Model::PlayerModel& ScoreManagerHost::Profile()
{
    Core::GameCore* core = Core::GameCore::Instance();
    return _usesCore && core != nullptr ? core->Profile() : _ownProfile;
}

void ScoreManagerHost::Awake()
{
    if (Registered() != nullptr) {
        return; // the level state made the ride's manager
    }
    const std::string& scene = GetWorld().Scenes().ActiveSceneName();
    Core::GameCore* core = Core::GameCore::Instance();
    // Set before Profile() is called below, which reads it: otherwise the manager would record
    // into the host's own profile while a core runs.
    _usesCore = core != nullptr;
    _score = std::make_shared<ScoreManager>(Profile(), scene.empty() ? GetGameObject().Name() : scene);
    if (core != nullptr) {
        core->Locator().RegisterNew<ScoreManager>(_score);
    }
    Log::Info("(scoreManagerHost) score manager made for " + scene);
}

void ScoreManagerHost::OnDestroy()
{
    // Awake found a manager already registered, so there is nothing here to withdraw or save.
    if (!_score) {
        return;
    }
    Core::GameCore* core = Core::GameCore::Instance();
    if (_usesCore && core != nullptr) {
        // Compared first, so that a manager someone else has registered since then stays in the
        // locator.
        if (Registered() == _score) {
            core->Locator().UnRegister<ScoreManager>();
        }
        // The ride's record is kept even when the ride ends without a finish.
        if (!core->ProfileSave()) {
            Log::Error("(scoreManagerHost) the profile could not be saved after the ride");
        }
    }
    _score.reset();
}

ScoreManager* ScoreManagerHost::Find()
{
    if (std::shared_ptr<ScoreManager> registered = Registered()) {
        return registered.get();
    }
    if (!Engine::Core::World::HasInstance()) {
        return nullptr;
    }
    ScoreManagerHost* host = Engine::Core::World::Instance().FindObjectOfType<ScoreManagerHost>();
    return host != nullptr ? host->Score() : nullptr;
}

} // namespace Game::Tricks::Components
