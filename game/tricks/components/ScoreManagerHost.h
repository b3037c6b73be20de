#pragma once
// Game::Tricks::Components::ScoreManagerHost — gives a ride its score manager
// when no level state has made one.
//
// The level state creates the ride's ScoreManager and registers it in the
// game core's service locator; a course opened without that flow (a test
// course, the headless ride harness) has a host object in its scene instead.
// On waking the host looks for a registered score manager and, finding none,
// makes one for the active scene: in the game core's locator and profile when
// the core runs (saving the profile when the ride's scene goes), else on a
// fresh profile of its own. The ride's hooks find the manager either way
// (TrickTypes.cpp). Main thread.
#include "engine/core/Component.h"
#include "game/model/PlayerModel.h"

#include <memory>

namespace Engine::Core {
class TypeRegistry;
}

namespace Game::Tricks::Scoring {
class ScoreManager;
}

namespace Game::Tricks::Components {

class ScoreManagerHost : public Engine::Core::Component {
public:
    ScoreManagerHost();
    /// A copy makes its own ride when it wakes.
    ScoreManagerHost(const ScoreManagerHost& other);
    ~ScoreManagerHost() override;

    void Awake() override;
    void OnDestroy() override;

    /// The manager this host made, or null when the level state made one.
    Scoring::ScoreManager* Score() const { return _score.get(); }
    /// The profile the ride is recorded in (the core's, or the host's own).
    Model::PlayerModel& Profile();

    /// The score manager of the ride in progress: the one registered in the
    /// game core's locator, else the first host's; null outside a ride.
    static Scoring::ScoreManager* Find();

    static void Register(Engine::Core::TypeRegistry& types);

private:
    std::shared_ptr<Scoring::ScoreManager> _score;
    Model::PlayerModel _ownProfile;
    bool _usesCore = false;
};

} // namespace Game::Tricks::Components
