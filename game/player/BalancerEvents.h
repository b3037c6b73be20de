#pragma once
// Event identifiers of the rail balance game on the event bus.
//   Activated    no payload   a slide began; the HUD shows the balance bar
//   Deactivated  no payload   the slide ended; the HUD hides the bar
//   Update       float        the balance, published every step while active
//   Complete     no payload   the slide ended without losing balance
namespace Game::Player {

enum class BalancerEvents { Activated = 0, Deactivated = 1, Update = 2, Complete = 3 };

} // namespace Game::Player
