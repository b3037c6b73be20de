#pragma once
// Event identifiers the ride's head-up display publishes for the rider.
//   JumpPressed        no payload  the jump button was clicked
//   RailsInputPressed  bool        the rail button is held (true, once per
//                                  frame) or was released (false, once)
namespace Game::UI {

enum class GameMainUIEvents { JumpPressed = 0, RailsInputPressed = 1 };

} // namespace Game::UI
