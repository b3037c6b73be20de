#pragma once
// Registers the career's components (the career and result screens) with
// the type registry, so that scene files can name them.
namespace Engine::Core {
class TypeRegistry;
}

namespace Game::Career {

void RegisterCareerTypes(Engine::Core::TypeRegistry& types);

} // namespace Game::Career
