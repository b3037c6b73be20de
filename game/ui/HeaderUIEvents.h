#pragma once
// Event identifiers of the ride's header and its pause popup.
//   OnPause    bool  pause (true) or resume (false) the ride
//   OnExit     none  leave the ride for the career map
//   OnRestart  none  restart the ride
//   OnReturn   none  the header's back button was pressed
// OnLeaderBoard, OnBoardMenu and OnProfile are declared and never sent; they
// keep their values so stored analytics and peers read the same numbers.
namespace Game::UI {

enum class HeaderUIEvents {
    OnPause = 0,
    OnLeaderBoard = 1,
    OnBoardMenu = 2,
    OnProfile = 3,
    OnExit = 4,
    OnRestart = 5,
    OnReturn = 6,
};

} // namespace Game::UI
