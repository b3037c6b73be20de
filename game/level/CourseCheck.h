#pragma once
// Game::Level::ValidateCourse — everything that makes a course unplayable or
// unbuildable, each as the field at fault and what is wrong:
//   - the slope: 2 to 200 distinct, finite points, widths in (0, 200], banks
//     within ±45°; every list within 2000 entries;
//   - exactly one start spawner and one finish, the finish on the slope and
//     below (reachable from) every spawner: further down the centre line, never
//     climbing above the spawner on the way, and no crash volume across the
//     whole width in between;
//   - all eight letters G L A C E M U T once each, each reachable: on the
//     slope and 0.3-6 m above the snow;
//   - unique, non-empty rail and area names;
//   - features on the slope: within its length and width, rails and coins
//     neither buried (below 0.2 m) nor floating out of reach (rails above 3 m,
//     coins above 8 m).
// The builder refuses a course with a problem; `glacemut-tool level check`
// lists them all.
//
// Pure; any thread.
#include "game/level/Course.h"

#include <string>
#include <vector>

namespace Game::Level {

struct CourseProblem {
    std::string Path;    ///< the field at fault ("letters[3].height"), empty for the whole course
    std::string Message; ///< what is wrong
};

/// The problems of a course, in document order; empty when it can be played.
std::vector<CourseProblem> ValidateCourse(const Course& course);

/// The names a task's place= may refer to: the course's rails and areas.
std::vector<std::string> CoursePlaceNames(const Course& course);

} // namespace Game::Level
