#pragma once
// Game::Player model registration — the rider model's components and state
// behaviours, for the game executable and the tests.
namespace Engine::Core {
class TypeRegistry;
}

namespace Game::Player {

/// AnimationController, PlayerDecorator, PomponHelper, CenterOfMassHelper,
/// PlayerRagdoll, RiderGalleryPose and the animation state behaviours.
void RegisterRiderModelTypes(Engine::Core::TypeRegistry& types);

} // namespace Game::Player
