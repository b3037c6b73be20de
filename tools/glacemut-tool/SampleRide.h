#pragma once
// The ride `tasks check` evaluates conditions on: successful and failed tricks
// of every kind (each air trick with every grab, every slide, a switch) and
// coins of every type. Filters therefore rarely run out of tricks before a
// malformed part of a condition is reached, so its error shows.
#include "game/model/RideStat.h"

namespace GlacemutTool {

Game::Model::RideStat MakeSampleRide();

} // namespace GlacemutTool
