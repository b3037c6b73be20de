#pragma once
// Game::Tricks::Scoring type registration — the coin settings asset, its
// records and enumerations, and the Coin component, for data files.
namespace Engine::Core {
class TypeRegistry;
}

namespace Game::Tricks::Scoring {

/// Registers every data type of the scoring (start-up and test fixtures).
void RegisterScoringTypes(Engine::Core::TypeRegistry& types);

} // namespace Game::Tricks::Scoring
