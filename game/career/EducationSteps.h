#pragma once
// Game::Career::EducationSteps — the tutorial's eight steps and what a ride
// must hold to pass each. The steps are the tutorial level's tasks whose IDs
// begin with "#"; they are checked here in code, never by the task language.
//
//   "#GetFinish"     always (reaching the finish is the step)
//   "#AirTrick"      more than one jump in the ride
//   "#Trampoline"    the board touched a trampoline
//   "#Spin"          a successful air trick has a Spin air element
//   "#Flip"          ... a FrontFlip or BackFlip air element
//   "#Grabs"         the air elements of all successful air tricks hold more than one distinct grab
//   "#FrontFlipGrab" a successful air trick has a FrontFlip air element with a grab
//   "#Sliding"       the ride has a successful trick with a sliding element
//
// Only air elements count in the air checks: the slide a spin ends on, or a
// switch, is passed over. Pure functions; any thread.
#include "game/model/RideStat.h"

#include <cstddef>
#include <string>
#include <string_view>

namespace Game::Career {

struct EducationTask;

/// What a ride did that the ride record does not hold.
struct EducationRide {
    int JumpCount = 0;
    bool IsOnTrampoline = false;
};

class EducationSteps {
public:
    /// Whether the ride passes the step; throws std::runtime_error "Education task {id} doesn't support".
    static bool IsPassed(std::string_view id, const Model::RideStat& ride, const EducationRide& extra);
    /// Whether the tutorial knows the step.
    static bool IsKnown(std::string_view id);
    /// The step's place in the table above (its presentation); throws std::runtime_error "Task {id} doesn't support
    /// yet".
    static std::size_t Index(std::string_view id);
};

} // namespace Game::Career
