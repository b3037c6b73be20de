#pragma once
// Game::Level::CourseBuilder — turns a Course into the scene document the
// engine's scene loader builds: the slope and its snow banks, the features
// with their colliders, tags and layers, trigger volumes, the letters, the
// spawners and the finish, the scenery, the sky and the sun, the camera, and
// the level's own components (Level, LocationController) with the rails and
// spawners in a stable order below the course root.
//
// Static geometry is marked static, so the renderer merges it as it does for
// hand-written scenes. Game components the course needs (spawners, rails,
// coins, letters, the level) are named by their registered type; a type that
// is not registered (a tool or an engine-only test) is left out, the objects
// with their colliders and looks stay.
//
// Throws DataError naming the course file and field for content that cannot
// be built (ValidateCourse's first problem). Main thread.
#include "engine/core/data/DataError.h"
#include "game/level/Course.h"

#include <string>

namespace Engine::Core {
class World;
}

namespace Game::Level {

/// The scene document of a course, as JSON text in the scene file format.
std::string BuildCourseScene(const Course& course, const std::string& file);

/// Builds the course's scene into the world (as the scene being loaded).
void BuildCourse(const Course& course, const std::string& file, Engine::Core::World& world);

} // namespace Game::Level
