#pragma once
// Game::Level::Course — a course as a designer writes it: one JSON file under
// assets/levels/NAME.json, read through the registry as the data asset
// "Course" (strict: unknown members are errors naming the file and field).
//
// Places on the course are given along the slope, not in world space:
//   at      metres along the slope's centre line from its first point;
//   offset  metres across it, positive to the right (seen riding down);
//   height  metres above the snow (for things that float: coins, letters, rails).
// A feature given this way sits on the snow wherever the slope turns, banks
// or steepens; `glacemut-tool level check` catches what lies off the slope.
//
// The slope is a path of points, each with a width, a banking (degrees, the
// right edge up) and a surface. Everything else is optional lists:
//   kickers      {"at", "offset", "size": "Small"|"Medium"|"Large", "yaw"}
//   rails        {"name", "points": [[at, offset, height], ...], "radius"}
//   halfpipes    {"name", "at", "length", "flatWidth", "radius"}
//   trampolines  {"at", "offset", "size": [w, h, l], "bounciness"}
//   walls        {"from", "to", "offset", "height"}           (a fence line)
//   killers      {"at", "offset", "size": [w, h, l]}          (crash volumes)
//   areas        {"name", "from", "to", "offset", "width"}    (named trigger zones)
//   coins        {"kind": "Apple"|"Pumpkin"|"Cheese", "at", "offset", "height",
//                "count", "spacing", "arc"}
//   letters      {"letter", "at", "offset", "height"}
//   spawners     {"at", "offset", "start"}
//   finish       {"at"}
//   scenery      {"trees", "rocks", "flags", "mountains", "seed"}
//   sky, light   the atmosphere and the sun
//   tutorial     true on the tutorial course: the builder adds the tutorial's
//                panels and its step checks (prefabs/EducationHud)
//
// Limits no real course comes near (checked on load): 200 slope points,
// 2000 entries per list, 200 points per rail, 50 coins per group.
//
// Main thread (loaded like every data asset).
#include "engine/core/Asset.h"
#include "engine/math/Types.h"
#include "game/model/CoinStat.h"

#include <string>
#include <vector>

namespace Engine::Core {
class TypeRegistry;
}

namespace Game::Level {

enum class SurfaceTypes { Snow, Ice, Powder };
enum class KickerSizes { Small, Medium, Large };

struct SlopePoint {
    Engine::Math::Vec3 Position{0.0f};
    float Width = 30.0f;
    float Bank = 0.0f;
    SurfaceTypes Surface = SurfaceTypes::Snow;
};

struct CourseSlope {
    std::vector<SlopePoint> Points;
    /// Height of the snow banks along both edges, which keep the rider on the run.
    float BankHeight = 4.0f;
};

struct CourseKicker {
    float At = 0.0f;
    float Offset = 0.0f;
    KickerSizes Size = KickerSizes::Medium;
    float Yaw = 0.0f;
};

struct CourseRail {
    std::string Name;
    /// [at, offset, height] per point; two for a straight rail.
    std::vector<Engine::Math::Vec3> Points;
    float Radius = 0.08f;
};

struct CourseHalfpipe {
    std::string Name;
    float At = 0.0f;
    float Length = 40.0f;
    float FlatWidth = 7.0f;
    float Radius = 4.5f;
};

struct CourseBox {
    float At = 0.0f;
    float Offset = 0.0f;
    Engine::Math::Vec3 Size{4.0f, 0.5f, 4.0f};
    float Bounciness = 0.85f;
};

struct CourseWall {
    float From = 0.0f;
    float To = 10.0f;
    float Offset = 0.0f;
    float Height = 1.2f;
};

struct CourseArea {
    std::string Name;
    float From = 0.0f;
    float To = 10.0f;
    float Offset = 0.0f;
    float Width = 0.0f; ///< 0: the slope's width
};

struct CourseCoins {
    Model::CoinType Kind = Model::CoinType::Apple;
    float At = 0.0f;
    float Offset = 0.0f;
    float Height = 0.9f;
    int Count = 1;
    float Spacing = 2.5f;
    /// Extra height at the middle of the line: an arc over a kicker.
    float Arc = 0.0f;
};

struct CourseLetter {
    std::string Letter;
    float At = 0.0f;
    float Offset = 0.0f;
    float Height = 1.2f;
};

struct CourseSpawner {
    float At = 0.0f;
    float Offset = 0.0f;
    bool Start = false;
};

struct CourseFinish {
    float At = -1.0f; ///< -1: none given
};

struct CourseScenery {
    int Trees = 120;
    int Rocks = 30;
    int Flags = 20;
    int Mountains = 8;
    int Seed = 1;
};

struct CourseSky {
    Engine::Math::Vec4 Zenith{0.24f, 0.47f, 0.82f, 1.0f};
    Engine::Math::Vec4 Horizon{0.82f, 0.89f, 0.97f, 1.0f};
    float FogStart = 60.0f;
    float FogEnd = 420.0f;
};

struct CourseLight {
    Engine::Math::Vec3 Rotation{48.0f, -35.0f, 0.0f};
    float Intensity = 0.95f;
};

class Course final : public Engine::Core::Asset {
public:
    Course() : Asset("Course") {}

    int Version = 1;
    CourseSlope Slope;
    std::vector<CourseKicker> Kickers;
    std::vector<CourseRail> Rails;
    std::vector<CourseHalfpipe> Halfpipes;
    std::vector<CourseBox> Trampolines;
    std::vector<CourseWall> Walls;
    std::vector<CourseBox> Killers;
    std::vector<CourseArea> Areas;
    std::vector<CourseCoins> Coins;
    std::vector<CourseLetter> Letters;
    std::vector<CourseSpawner> Spawners;
    CourseFinish Finish;
    CourseScenery Scenery;
    CourseSky Sky;
    CourseLight Light;
    /// The tutorial course (optional, false): its HUD carries the tutorial's panels.
    bool Tutorial = false;
};

/// Kicker dimensions of a size: width, height, length (metres). The medium
/// kicker gives about 1.4 s of air at riding speed, time for a 360.
Engine::Math::Vec3 KickerDimensions(KickerSizes size);

/// Registers Course and its records with the registry.
void RegisterCourseTypes(Engine::Core::TypeRegistry& types);

} // namespace Game::Level
