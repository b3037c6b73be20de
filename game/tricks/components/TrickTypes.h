#pragma once
// Game::Tricks::Components registration — the trick and scoring types for
// data files, and the ride's hooks into them.
namespace Engine::Core {
class TypeRegistry;
}

namespace Game::Tricks::Components {

/// Registers TrickAir, TrickRail, TrickHalfpipeJump, ScoreManagerHost and the
/// scoring types, and installs the ride's hooks (RideServices): the score
/// manager lookup and the tricks bookkeeping each rider makes.
void RegisterTrickTypes(Engine::Core::TypeRegistry& types);

} // namespace Game::Tricks::Components
